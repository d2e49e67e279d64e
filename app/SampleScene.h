#pragma once

namespace app {

// A screen built from the engine's parts (images, texts, a button, a scrolled list of rows made
// from a row template), shown while the game has no scene of its own.
void BuildSampleScene();

}  // namespace app
