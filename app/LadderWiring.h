#pragma once

namespace Game {

// Installs what the stage ladder asks of the rest of the game and hands it the field start.
void WireLadder();
// Removes what WireLadder installed.
void UnwireLadder();

}  // namespace Game
