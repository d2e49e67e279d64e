#pragma once

namespace Game {

// The field scene's HUD layers, in their fixed order.
void ShowHud();

}  // namespace Game
