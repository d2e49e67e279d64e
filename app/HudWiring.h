#pragma once

namespace Game {

// The field scene's HUD layers as scene UIs, in their fixed order.
void ShowHud();

}  // namespace Game
