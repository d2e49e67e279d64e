/*
 * Supplies an empty developer screen list, so RegisterScreens adds none.
 */
#include "ui/DeveloperPanel.h"

namespace UIs {

std::vector<engine::ScreenDecl> DeveloperScreens() { return {}; }

}  // namespace UIs
