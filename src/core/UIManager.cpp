/*
 * Builds screens from templates and keeps track of the open ones through handles, which turn empty
 * when a screen is destroyed elsewhere. A popup goes from its template onto the stack, gets its
 * sorting order there, and leaves the stack before its close callback runs. Between calls order_
 * equals kFirstPopupOrder plus the number of stack entries, so any code that adds or removes an
 * entry must move order_ with it. Dead entries are pruned before the stack is read. The
 * power-saving timer is a tagged scheduler routine tied to the manager's life token.
 */
#include "core/UIManager.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <utility>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenHooks.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Managers::Base {
namespace {

// TexCoord1, Normal and Tangent.
constexpr int kShaderChannels = 25;

// Turns the safe area's pixels into vertical anchor fractions: on a screen 2000 high with a safe
// area from 100 to 1900, the content spans 0.05 to 0.95 and the two unsafe strips take the rest.
// The horizontal anchors stay as the template has them. Without a "SafeArea" child nothing is
// changed, the strips included.
void ApplySafeArea(engine::GameObject& go) {
    engine::GameObject* safe = go.FindChild("SafeArea");
    if (!safe) return;
    const engine::Rect area = engine::Screen::safeArea();
    const auto height = static_cast<float>(engine::Screen::height());
    const float bottom = area.y / height;
    const float top = area.yMax() / height;
    auto& safeRect = engine::ui::RectTransform::Of(*safe);
    const float left = safeRect.anchorMin().x;
    const float right = safeRect.anchorMax().x;
    safeRect.SetAnchors({left, bottom}, {right, top});
    if (engine::GameObject* unsafe = go.FindChild("TopUnsafeArea")) {
        engine::ui::RectTransform::Of(*unsafe).SetAnchors({left, top}, {right, 1});
    }
    if (engine::GameObject* unsafe = go.FindChild("BottomUnsafeArea")) {
        engine::ui::RectTransform::Of(*unsafe).SetAnchors({left, 0}, {right, bottom});
    }
}

}  // namespace

UIManager::UIManager() : life_(std::make_shared<engine::LifeToken>()) {}

// The token is shared with the scheduler, so the flag can still be read once the manager itself is
// gone.
UIManager::~UIManager() { life_->alive = false; }

std::string UIManager::ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw type name is used.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Templates are named after the class alone, without its namespaces.
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

engine::GameObject* UIManager::Instantiate(std::string_view folder, const std::string& name,
                                           engine::GameObject* parent) {
    const std::string path = std::string(folder) + name;
    ResourceManager* resource = Manager::Resource();
    // A missing resource manager ends the same way as a missing template: a log line and null,
    // which callers must check.
    engine::GameObject* go = resource ? resource->Instantiate(path, 1, parent) : nullptr;
    if (!go) engine::Log::Error("UIManager: no template for ", path);
    return go;
}

void UIManager::PushPopup(UIBases::UI_Popup& popup) {
    Prune();
    // Told only when the first popup opens; ClosePopupUI sends the opposite once the stack is
    // empty again.
    if (popups_.empty()) FieldCamera().Call(&IFieldCamera::OnOffUI, true);
    SetPowerSavingTimer(false);
    popups_.emplace_back(&popup);
    // With no extra offset the first popup gets 20 and the next 21. The offset is added to the
    // canvas only, not to order_, and applies to each later popup until SetTmpOrder changes it.
    popup.gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(order_ + tmpAddedOrder_);
    ++order_;
    Guide().Call(&IGuide::Check, popup);
}

bool UIManager::ClosePopupUI() {
    SetPowerSavingTimer(false);
    Prune();
    if (popups_.empty()) return false;
    // A copy of the handle, not a reference into the vector, since pop_back removes the entry
    // while the popup is still needed.
    const engine::Handle<UIBases::UI_Popup> top = popups_.back();
    if (!CanClosePopup && !QuitPopup().Call(&IQuitPopup::IsQuit, *top)) return false;
    if (!top->CanClose()) return true;

    popups_.pop_back();
    // Lowered first: a popup the callback opens takes the freed order, not the next one's.
    --order_;
    // The callback may destroy the popup itself, so the handle is tested again before its object
    // is destroyed.
    top->WhenPopupClosed();
    if (top) {
        if (ResourceManager* resource = Manager::Resource()) resource->Destroy(&top->gameObject());
    }

    // The callback may also have opened or destroyed other popups, so the camera and the guide
    // follow the stack as it is now, not as it was before the call.
    Prune();
    if (!popups_.empty()) {
        Guide().Call(&IGuide::Check, *popups_.back());
    } else {
        FieldCamera().Call(&IFieldCamera::OnOffUI, false);
        Guide().Call(&IGuide::CheckCurQuest);
    }
    return true;
}

bool UIManager::ClosePopupUI(UIBases::UI_Popup& popup) {
    Prune();
    const auto it = std::find_if(popups_.begin(), popups_.end(), [&](const auto& open) { return open.Get() == &popup; });
    if (it == popups_.end()) return false;
    if (it + 1 == popups_.end()) return ClosePopupUI();
    // Below the top there is no exception for the quit confirmation, and a popup that refuses
    // gives false here, whereas the top path gives true.
    if (!CanClosePopup || !popup.CanClose()) return false;
    // Removed before the callback, so anything the callback asks of the manager sees the stack
    // without this popup.
    popups_.erase(it);
    --order_;
    const engine::Handle<UIBases::UI_Popup> closing(&popup);
    popup.WhenPopupClosed();
    if (closing) {
        if (ResourceManager* resource = Manager::Resource()) resource->Destroy(&closing->gameObject());
    }
    return true;
}

void UIManager::CloseAllPopupUI(bool haveCloseSound) {
    if (haveCloseSound && PopupCount() > 0) PlayCloseSound();
    // A popup that refuses to close, or a block on closing, ends the loop instead of spinning on it.
    for (int count = PopupCount(); count > 0;) {
        if (!ClosePopupUI()) return;
        const int left = PopupCount();
        // A true result doesn't prove progress, as a refusing popup returns it too: with 3 open
        // and a refusing top, left is 3 again and the loop ends. A callback that opens a new popup
        // in place of the closed one ends it as well.
        if (left >= count) return;
        count = left;
    }
}

int UIManager::PopupCount() {
    Prune();
    return static_cast<int>(popups_.size());
}

void UIManager::CloseSceneUI(UIBases::UI_Scene* scene) {
    if (!scene) return;
    // A scene UI that isn't in the list is still destroyed below.
    std::erase_if(sceneUIs_, [scene](const auto& open) { return open.Get() == scene; });
    if (ResourceManager* resource = Manager::Resource()) resource->Destroy(&scene->gameObject());
}

UIBases::UI_Scene* UIManager::FindSingle(const std::string& name) {
    const auto it = singleUIs_.find(name);
    // An entry whose screen was destroyed gives null, so ShowSingleUI makes a new one and
    // overwrites the entry.
    return it == singleUIs_.end() ? nullptr : it->second.Get();
}

void UIManager::CloseSingleUI(UIBases::UI_Scene* scene) {
    if (!scene) return;
    if (ResourceManager* resource = Manager::Resource()) resource->Destroy(&scene->gameObject());
}

void UIManager::PlaceSubItem(engine::GameObject& go, engine::GameObject* parent) {
    if (!parent) return;
    go.SetParent(parent, false);
    go.transform().localScale = Define::One;
}

void UIManager::PlaceWorldSpace(engine::GameObject& go, engine::GameObject* parent) {
    if (parent) go.SetParent(parent, true);
    auto* canvas = go.GetOrAddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::WorldSpace;
    canvas->worldCamera = engine::Camera::main();
}

void UIManager::SetCanvas(engine::GameObject& go, bool needRaycast, bool sort) {
    auto* canvas = go.GetOrAddComponent<engine::ui::Canvas>();
    if (needRaycast) go.GetOrAddComponent<engine::ui::GraphicRaycaster>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = UICamera();
    canvas->additionalShaderChannels = kShaderChannels;
    canvas->overrideSorting = true;

    auto* scaler = go.GetOrAddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {Define::Resolution.x, Define::Resolution.y};
    // Root() computes this ratio, and it is 0 until then; the Show methods call Root() before they
    // make a screen.
    scaler->matchWidthOrHeight = matchWidthOrHeight_;

    // With sort true the order isn't touched, so the one PushPopup gave stays.
    if (!sort) canvas->SetSortingOrder(0);
    ApplySafeArea(go);
}

void UIManager::SetPowerSavingTimer(bool doNotRestart) {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // Killing by tag first means repeated calls restart the one countdown instead of running
    // several side by side.
    scheduler.KillTag(Define::KillPowerSavingTimer);
    if (!doNotRestart) scheduler.Start(PowerSaving(), Define::KillPowerSavingTimer, life_);
}

engine::Routine UIManager::PowerSaving() {
    const auto isOn = [] { return Base::PowerSaving().Call(&IPowerSaving::IsAutoPowerSaving); };
    // With the setting off the routine ends at once, and only another SetPowerSavingTimer(false)
    // starts a new one.
    if (!isOn()) co_return;
    co_await engine::WaitForSeconds{kPowerSavingSeconds};
    // Asked again because the setting may have been switched off during the 300 s wait.
    if (isOn()) StartPowerSaving();
}

void UIManager::StartPowerSaving() {
    engine::GameObject* go = Instantiate(kPopupFolder, kPowerSavingName, Root());
    if (!go) return;
    Base::PowerSaving().Call(&IPowerSaving::Attach, *go);
    // Off the stack, so the stack gives it no order: it would draw under every open popup.
    go->GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kPowerSavingOrder);
    go->SetActive(true);
}

engine::GameObject* UIManager::Root() {
    // The handle empties when the root is destroyed, so the next call finds or makes another and
    // takes the canvas ratio from the screen size at that moment.
    if (!root_) {
        engine::GameObject* found = engine::GameObject::Find(kRootName);
        root_ = found ? found : engine::GameObject::Create(kRootName);
        matchWidthOrHeight_ = Define::GetCanvasRatio(engine::Screen::width(), engine::Screen::height());
    }
    return root_.Get();
}

namespace {

// Entrance popups by field kind value: Stage, Awakening, SkillGrowth, Promotion (none), Pet,
// WeaponGrowth, AccessoryGrowth, TrainingDungeon, UnlimitedDungeon, RaidDungeon.
constexpr std::array<std::string_view, 10> kEntrances = {
    "UI_DungeonStage", "UI_DungeonStage",          "UI_DungeonStage",           "",
    "UI_DungeonStage", "UI_DungeonLevel",          "UI_DungeonLevel",           "UI_DungeonTrainingGround",
    "UI_DungeonUnlimitedGround", "UI_DungeonRaidGround"};

}  // namespace

std::string_view UIManager::DungeonEntranceName(Data::FieldType field) {
    // Going through an unsigned type turns a negative kind into a huge index: −1 becomes
    // 4294967295, fails the bound check and gives an empty name, as 10 does.
    const auto value = static_cast<std::size_t>(static_cast<std::uint32_t>(field));
    return value < kEntrances.size() ? kEntrances[value] : std::string_view{};
}

void UIManager::OpenDungeonEntrance(Data::FieldType field, bool forceRefresh) {
    // A forced refresh met by a busy entrance is dropped, not queued; an ordinary opening skips
    // this check.
    if (forceRefresh && DungeonEntrance().Call(&IDungeonEntrance::IsBusy)) return;
    const std::string_view popup = DungeonEntranceName(field);
    if (popup.empty()) return;
    DungeonEntrance().Call(&IDungeonEntrance::Show, popup, field, forceRefresh);
}

engine::Camera* UIManager::UICamera() {
    if (!uiCamera_) {
        if (engine::GameObject* go = engine::GameObject::Find(kCameraName)) uiCamera_ = go->GetComponent<engine::Camera>();
    }
    return uiCamera_.Get();
}

void UIManager::Clear() {
    // A popup that refuses to close stays on the stack, with those under it.
    CloseAllPopupUI(true);
    sceneUIs_.clear();
}

void UIManager::Prune() {
    const auto dead = [](const auto& screen) { return !screen; };
    // Keeps order_ in step with the stack: with three popups it is 23, and if two were destroyed
    // elsewhere it falls to 21.
    order_ -= static_cast<int>(std::erase_if(popups_, dead));
    std::erase_if(sceneUIs_, dead);
}

void UIManager::PlayCloseSound() {
    if (SoundManager* sound = Manager::Sound()) sound->PlaySFX(SFXType::UI_Close);
}

}  // namespace Managers::Base
