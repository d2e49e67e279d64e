#pragma once

namespace Game {

// Fills the slots through which the user rows, the ranking display info and the stat texts
// reach the final stats, and installs what the final stats need of the rules that are not built
// yet (bought stat levels, feature locks, ability presets, the power toast).
void WireRules();

}  // namespace Game
