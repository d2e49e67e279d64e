/*
 * Supplies the developer screens: a list holding just the cheat popup's declaration.
 */
#include "ui/DeveloperPanel.h"

#include "ui/world/cheat/UI_Cheat.h"

namespace UIs {

std::vector<engine::ScreenDecl> DeveloperScreens() { return {UI_Cheat::Declaration()}; }

}  // namespace UIs
