/*
 * Builds a demo screen in code: two cameras, the UI_Sample template under @UI_Root, and twenty
 * rows in its scrolled list. BuildSampleScene is the way in; it makes the cameras first because
 * the screen's canvas is given the UI camera. Header and button texts go through Localize and
 * follow the selected locale, while row texts are plain strings set once through SetText. A child
 * missing from a template is skipped, so a changed template still gives a screen.
 */
#include "SampleScene.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/LocalizeText.h"
#include "engine/localization/LocalizedString.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

constexpr int kRows = 20;
constexpr std::array<const char*, 5> kIcons{"Icon_Sword", "Icon_Shield", "Icon_Potion", "Icon_Scroll", "Icon_Gem"};
// The sample's own texts in the table "Strings" (ids 900001 and up).
constexpr std::int64_t kTitleId = 900001;
constexpr std::int64_t kStartId = 900002;
constexpr std::int64_t kRewardId = 900003;
constexpr std::int64_t kRankId = 900004;

engine::LocalizedString SampleString(std::int64_t id) { return {"Strings", id}; }

// Keeps the child's text showing the string in the selected locale.
void Localize(engine::GameObject& parent, const char* child, std::int64_t id) {
    engine::GameObject* found = parent.FindChild(child);
    auto* label = found ? found->GetComponent<engine::ui::Text>() : nullptr;
    if (!label) return;
    auto* localize = found->AddComponent<engine::LocalizeText>();
    // The target is set before the string, so the first text has somewhere to go. The captured
    // label sits on the same object as the LocalizeText that writes to it.
    localize->SetTarget([label](const std::string& text) { label->text = text; });
    localize->SetString(SampleString(id));
}

std::string RewardName(int number) {
    std::string name = SampleString(kRewardId).GetLocalizedString();
    // Only the first {0} is replaced, its three characters giving way to the number: "Reward {0}"
    // with 4 becomes "Reward 4". A string without {0} is returned unchanged.
    if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, std::to_string(number));
    return name;
}

// A coloured line under the title, from a tagged string.
void AddRank(engine::GameObject& header) {
    engine::GameObject* rank = engine::GameObject::Create("T_Rank", &header);
    // The new object needs the header's layer, since the UI camera draws only the UI layer.
    rank->layer = header.layer;
    auto& rect = engine::ui::RectTransform::Of(*rank);
    // The anchors span the header's top edge, so the width is the header's minus 290. In a header
    // 1000 wide the line is 710 wide and runs from 260 to 970.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({260, -104});
    rect.SetSizeDelta({-290, 40});
    auto* label = rank->AddComponent<engine::ui::Text>();
    label->fontSize = 32;
    label->richText = true;
    label->color = {0.85f, 0.88f, 1, 1};
    label->raycastTarget = false;
    Localize(header, "T_Rank", kRankId);
}

void SetText(engine::GameObject& parent, const char* child, std::string text) {
    if (engine::GameObject* found = parent.FindChild(child)) {
        if (auto* label = found->GetComponent<engine::ui::Text>()) label->text = std::move(text);
    }
}

void AddRows(engine::TemplateLibrary& templates, engine::GameObject& content) {
    for (int i = 0; i < kRows; ++i) {
        engine::GameObject* row = templates.Instantiate("Prefabs/UI/SubItem/UI_SampleRow", &content);
        // A row that cannot be made ends the list; the rows made so far stay.
        if (!row) return;
        row->SetName(std::to_string(i));
        SetText(*row, "T_Name", RewardName(i + 1));
        // Levels stay within 1 to 50: row 7 gives 49 + 1 = 50, and row 8 gives 56 % 50 + 1 = 7.
        SetText(*row, "T_Level", "Lv. " + std::to_string((i * 7) % 50 + 1));
        if (engine::GameObject* icon = row->FindChild("IMG_Icon")) {
            // The five icons repeat down the list; row 7 takes index 2, Icon_Potion.
            icon->GetComponent<engine::ui::Image>()->sprite = engine::AtlasLibrary::Shared().GetSprite("UI", kIcons[i % kIcons.size()]);
        }
        if (engine::GameObject* claim = row->FindChild("B_Claim")) {
            // i is copied into the listener, which runs after the loop's variable is gone.
            claim->GetComponent<engine::ui::Button>()->onClick.AddListener([i] { engine::Log::Info("Claimed reward ", i + 1); });
        }
    }
}

}  // namespace

void BuildSampleScene() {
    auto* mainCamera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    mainCamera->isMainCamera = true;
    // The two masks split the layers: the main camera leaves out UI and the UI camera draws
    // nothing else.
    mainCamera->cullingMask &= ~engine::Layers::GetMask({"UI"});
    auto* uiCamera = engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
    uiCamera->depth = 1;
    // Clearing would wipe the main camera's picture, which this camera draws over.
    uiCamera->clearFlags = engine::CameraClear::Nothing;
    uiCamera->cullingMask = engine::Layers::GetMask({"UI"});

    engine::GameObject* root = engine::GameObject::Create("@UI_Root");
    engine::TemplateLibrary& templates = engine::TemplateLibrary::Shared();
    engine::GameObject* screen = templates.Instantiate("Prefabs/UI/Scene/UI_Sample", root);
    // Without the template the cameras and the empty root remain and nothing else is built.
    if (!screen) return;
    screen->GetComponent<engine::ui::Canvas>()->worldCamera = uiCamera;
    if (engine::GameObject* header = screen->FindChild("SafeArea/Header")) {
        Localize(*header, "T_Title", kTitleId);
        AddRank(*header);
    }
    if (engine::GameObject* start = screen->FindChild("SafeArea/B_Start")) Localize(*start, "T_Start", kStartId);
    if (engine::GameObject* content = screen->FindChild("SafeArea/V_List/Viewport/Content")) {
        AddRows(templates, *content);
        // Part of the way down, so the list shows rows cut by its mask.
        engine::ui::RectTransform::Of(*content).SetAnchoredPosition({0, 260});
    }
    if (engine::GameObject* start = screen->FindChild("SafeArea/B_Start")) {
        start->GetComponent<engine::ui::Button>()->onClick.AddListener([] { engine::Log::Info("Start pressed"); });
    }
}

}  // namespace app
