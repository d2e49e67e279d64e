#include "HudWiring.h"

#include "core/Manager.h"
#include "core/UIManager.h"
#include "ui/hud/main/UI_MainSkill.h"

namespace Game {

void ShowHud() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    ui.ShowSceneUI<UIs::UI_MainSkill>();
}

}  // namespace Game
