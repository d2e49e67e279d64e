#pragma once

namespace Game {

// Installs what the quests ask of the rest of the game, and routes the user rows' quest reports
// and the day changes to the quests.
void WireQuests();
// Removes what WireQuests installed.
void UnwireQuests();

}  // namespace Game
