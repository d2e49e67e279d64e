#pragma once

namespace Game {

// Installs the stage and play rules the units on the battle field ask (Fight::UnitRules).
void InstallUnitRules();
void UninstallUnitRules();

}  // namespace Game
