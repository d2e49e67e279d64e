#pragma once

#include <vector>

#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The screens only a developer build has (the cheat panel); none in a shipped build.
std::vector<engine::ScreenDecl> DeveloperScreens();

}  // namespace UIs
