#pragma once

#include "platform/time/DateTime.h"

namespace Managers {

// What passed while the game was closed, run once right after the user tables are set: the
// attendance, event and season rows take up the running dates, the wallet, level and wisdom
// resets catch up, and the wallet's passes, buffs, shelves and passion timer come up to now.

// A new player: the calendar rows run once as on a new day; the wallet's timers start.
void RunNewPlayerDaySteps(platform::DateTime now);

// A returning player, dayDiff calendar days after the last save at lastSave.
void RunReturningDaySteps(platform::DateTime now, platform::DateTime lastSave, int dayDiff);

}  // namespace Managers
