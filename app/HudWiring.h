#pragma once

namespace Game {

// The field scene's HUD layers, in their fixed order, each living as long as the scene.
void ShowHud();

}  // namespace Game
