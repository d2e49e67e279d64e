#pragma once

#include <functional>

#include "services/Quillfen.h"

namespace engine {
class SceneRegistry;
}

namespace Game {

// The logo scene.
inline constexpr const char* kLogoScene = "CI";
// Where the game starts: the maker's cross-promotion screen, which goes on to the logo.
inline constexpr const char* kMoreGamesScene = "Quillfen";

// The scenes and what each holds from the start: cameras, the screens' templates and the
// scene's own component.
void RegisterScenes(engine::SceneRegistry& scenes);
// The cross-promotion scene, its screen made with the given set-up (its next scene is the logo's).
void RegisterMoreGames(engine::SceneRegistry& scenes, std::function<Quillfen::Quillfen::Setup()> setup);

}  // namespace Game
