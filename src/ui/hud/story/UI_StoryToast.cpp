/*
 * Plays a range of story lines unattended, driven by its own animation. Set stores the range and
 * shows the first line; each end of the "Show" animation calls WhenAnimationDone, which moves the
 * index and shows the next. Once the index passes the end, the strip closes and the field starts a
 * game.
 */
#include "ui/hud/story/UI_StoryToast.h"

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbScenarioScript.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"

namespace UIs {

engine::ScreenDecl UI_StoryToast::Declaration() {
    return UIBases::DeclareScreen<UI_StoryToast>(Managers::Base::UIManager::kSceneFolder);
}

void UI_StoryToast::RegisterEvents() {
    // ShowLine is repeated only through this event; without it the strip would stay on its first
    // line.
    engine::AnimationEvents::Register("WhenAnimationDone", &UI_StoryToast::WhenAnimationDone);
}

bool UI_StoryToast::Init() {
    if (!UI_Scene::Init()) return false;
    animator_ = gameObject().GetOrAddComponent<engine::Animator>();
    BindAll(Bindings{});
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    return true;
}

void UI_StoryToast::Set(int startScriptId, int endScriptId) {
    // Comes before ShowLine, which uses animator_ without a null check.
    Init();
    curScript_ = startScriptId;
    endScriptId_ = endScriptId;
    ShowLine();
}

void UI_StoryToast::ShowLine() {
    // The end is included: 5 to 6 shows two lines and closes at 7.
    if (curScript_ > endScriptId_) {
        if (auto* ui = Managers::Manager::UI()) ui->CloseSceneUI(this);
        if (auto* field = Managers::Manager::Field()) field->SpawnGame(false, true, true);
        return;
    }
    const Data::DbScenarioScript* line = Data::DbScenarioScript::Get(curScript_);
    if (!line) {
        // A missing line would hold the field without a run; it is passed over.
        engine::Log::Error("UI_StoryToast: no script line ", curScript_);
        ++curScript_;
        // The index grows with every call, so a run of missing lines still reaches the end of the
        // range.
        return ShowLine();
    }
    if (auto* name = Get<engine::ui::Text>(Texts::T_Name)) name->text = line->GetName();
    if (auto* script = Get<engine::ui::Text>(Texts::T_Script)) script->text = line->GetScript();
    if (auto* character = Get<engine::ui::Image>(Images::IMG_Character)) {
        if (auto* resource = Managers::Manager::Resource())
            character->sprite = resource->Load<engine::Sprite>(line->Resource);
    }
    animator_->Play(kShowAnimation);
}

void UI_StoryToast::WhenAnimationDone() {
    ++curScript_;
    ShowLine();
}

}  // namespace UIs
