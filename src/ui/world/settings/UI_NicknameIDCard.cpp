/*
 * Shows the stored nickname while the card's clip plays, then hands over to the story. The clip
 * drives the flow: its animation event reaches WhenAnimationDone through the setter on SafeArea,
 * and nothing else here closes the card. The nickname is read once in Init, so it must be stored
 * before the card is shown.
 */
#include "ui/world/settings/UI_NicknameIDCard.h"

#include "core/AnimationEventSetter.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/Enums.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "rules/SettingController.h"
#include "ui/hud/story/UI_Story.h"

namespace UIs {

engine::ScreenDecl UI_NicknameIDCard::Declaration() {
    return UIBases::DeclareScreen<UI_NicknameIDCard>(Managers::Base::UIManager::kSceneFolder);
}

bool UI_NicknameIDCard::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    Get<engine::ui::Text>(Texts::T_Nickname)->text = Controller::SettingController::Nickname;
    Get<engine::GameObject>(Objects::SafeArea)->GetOrAddComponent<Features::AnimationEventSetter>()->SetAction([this] {
        WhenAnimationDone();
    });
    return true;
}

void UI_NicknameIDCard::WhenAnimationDone() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    ui->CloseSceneUI(this);
    // With no story popup open the card simply closes.
    if (auto* story = ui->GetPopupUI<UI_Story>()) {
        story->Set(kNicknameDoneStart, kNicknameDoneEnd, Data::StoryType::NicknameDone);
    }
}

}  // namespace UIs
