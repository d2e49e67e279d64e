#pragma once

namespace engine {
class Engine;
}
namespace Managers::Game {
class FieldManager;
}

namespace Game {

// Makes the battle field's manager on the engine, plugs it into the field scene's start-up and
// installs stand-ins for the field parts that are not built yet (stage rules, units, spawning,
// HUD, server save). Called again, it replaces the field.
void WireBattleField(engine::Engine& engine);

// The field made by the last WireBattleField; throws before that.
Managers::Game::FieldManager& BattleField();

}  // namespace Game
