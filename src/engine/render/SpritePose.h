#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// Swaps the sprite of the SpriteRenderer on its object when a clip event "Pose" names another
// sprite of the same atlas: how placeholder art shows its animation states.
class SpritePose : public Component {
public:
    static constexpr const char* kEvent = "Pose";

    // Once per process, before clips play.
    static void RegisterEvent();

    void Pose(const std::string& sprite);
};

}  // namespace engine
