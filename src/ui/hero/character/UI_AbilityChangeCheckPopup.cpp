/*
 * Declares the reroll confirmation as a screen in the popup folder; its yes/no handling is
 * inherited from UI_DefaultPopup.
 */
#include "ui/hero/character/UI_AbilityChangeCheckPopup.h"

#include "core/ScreenDeclaration.h"
#include "engine/ui/Text.h"

namespace UIs {

engine::ScreenDecl UI_AbilityChangeCheckPopup::Declaration() {
    return UIBases::DeclareScreen<UI_AbilityChangeCheckPopup>(Managers::Base::UIManager::kPopupFolder, true);
}

}  // namespace UIs
