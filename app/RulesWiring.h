#pragma once

namespace Game {

// Installs the final stats behind the user rows' and the ranking display's stat seam, and what
// the final stats need of the rules that are not built yet (bought stat levels, feature locks,
// ability presets, the power toast).
void InstallRules();
void UninstallRules();

// The rule controllers' start-up on the field, in their fixed order.
void InitFieldControllers();

}  // namespace Game
