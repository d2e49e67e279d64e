#pragma once

namespace Game {

// Installs the stage and play rules the units on the battle field ask (Fight::UnitRules).
void InstallUnitRules();
void UninstallUnitRules();

// The monsters' animation events; the book unit plugged into the field scene's start-up.
void WireUnits();

}  // namespace Game
