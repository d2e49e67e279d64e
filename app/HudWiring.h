#pragma once

namespace Game {

// The field scene's HUD layers, shown once at its start in their fixed order.
void ShowHud();

}  // namespace Game
