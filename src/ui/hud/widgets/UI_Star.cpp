/*
 * Shows a level as a row of stars by switching each star object on or off.
 */
#include "ui/hud/widgets/UI_Star.h"

#include "core/ScreenDeclaration.h"
#include "engine/GameObject.h"

namespace UIs {

engine::ScreenDecl UI_Star::Declaration() {
    return UIBases::DeclareScreen<UI_Star>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Star::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_Star::Set(int count) {
    Init();
    for (int star = 0; star < kStars; ++star) {
        // The index follows the order of GameObjects: count 3 shows indices 0 to 2, and 0 hides
        // all seven.
        if (auto* shown = Get<engine::GameObject>(star)) shown->SetActive(star < count);
    }
}

}  // namespace UIs
