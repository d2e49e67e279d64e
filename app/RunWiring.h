#pragma once

namespace engine {
class Scheduler;
}

namespace Game {

// The play rules' view of the battle field (kills, goals, time limits, the red bar): set on
// PlayController for the engine's scheduler. Unwire clears it.
void WireRunRules(engine::Scheduler& scheduler);
void UnwireRunRules();

}  // namespace Game
