#pragma once

namespace Game {

// Installs what the quests and the settings ask of the rest of the game, and routes the user
// rows' quest reports and the day changes to the quests.
void WireQuestsAndSettings();
// Removes what WireQuestsAndSettings installed.
void UnwireQuestsAndSettings();

}  // namespace Game
