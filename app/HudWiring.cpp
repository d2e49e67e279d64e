#include "HudWiring.h"

#include "core/Manager.h"
#include "core/UIManager.h"
#include "field/Player.h"
#include "ui/hud/notices/UI_RewardLog.h"
#include "ui/hud/widgets/UI_FloatingJoystick.h"

namespace Game {
namespace {

// The hero steers by the stick; a field without a hero leaves it unheard.
void SteerHero(UIs::UI_Joystick* joystick) {
    Fight::Units::Player* hero = Managers::Manager::Player.Get();
    if (!joystick || !hero) return;
    hero->FollowJoystick(joystick->JoystickStartAction, joystick->JoystickAction, joystick->JoystickEndAction);
}

}  // namespace

void ShowHud() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    SteerHero(ui.ShowSceneUI<UIs::UI_FloatingJoystick>(UIs::UI_Joystick::kTemplateName));
    ui.ShowSceneUI<UIs::UI_RewardLog>();
}

}  // namespace Game
