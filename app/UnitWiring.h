#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Game {

// Installs the stage and play rules the units on the battle field ask (Fight::UnitRules).
void InstallUnitRules();
void UninstallUnitRules();

// Enters the battle field made by WireBattleField in the units' roster and points the play rules at it.
void WireUnits(engine::Engine& engine);
void UnwireUnits();

// The book unit on its object from the field scene's start-up.
void AttachBible(engine::GameObject& bible);

}  // namespace Game
