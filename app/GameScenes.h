#pragma once

namespace engine {
class SceneRegistry;
}

namespace Game {

// The logo scene, where the game starts.
inline constexpr const char* kLogoScene = "CI";

// The scenes and what each holds from the start: cameras, the screens' templates and the
// scene's own component. The prologue stands in for the one to come: it goes straight on to
// the field, as the prologue does at its end.
void RegisterScenes(engine::SceneRegistry& scenes);

}  // namespace Game
