#pragma once

namespace engine {
class Scheduler;
}

namespace Game {

// Points the play rules (kills, goals, the time limit, the red bar) at the battle field, the
// stage rows and the kill rewards.
void WirePlayRules(engine::Scheduler& scheduler);
void UnwirePlayRules();

}  // namespace Game
