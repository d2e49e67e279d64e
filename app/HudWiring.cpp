#include "HudWiring.h"

#include "core/Manager.h"
#include "core/UIManager.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/main/UI_MainRight.h"

namespace Game {

void ShowHud() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    ui.ShowSceneUI<UIs::UI_MainRight>();
    ui.ShowSceneUI<UIs::UI_MainLeft>();
}

}  // namespace Game
