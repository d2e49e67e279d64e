#pragma once

namespace engine {
class Engine;
}

namespace Game {

// Installs the stage and play rules the units on the battle field ask (Fight::UnitRules).
void InstallUnitRules();
void UninstallUnitRules();

// Enters the battle field made by WireBattleField in the units' roster, points the play rules at
// it and plugs the book unit into the field scene's start-up.
void WireUnits(engine::Engine& engine);
void UnwireUnits();

}  // namespace Game
