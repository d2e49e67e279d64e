#pragma once

#include "engine/Component.h"

namespace engine {

class Engine;

// A component moved on by the frame's animation phase (after tweens, before the after-frame
// calls): animators, skeletal animations, particles, floating texts. Each is advanced while it
// is alive, active and enabled, in the order the components were made, by the frame's scaled
// and unscaled deltas.
class Animated : public Component {
public:
    Animated();
    ~Animated() override;

    // Plugs the animation phase into the engine's frame; once per engine.
    static void Install(Engine& engine);
    static void AdvanceAll(float deltaTime, float unscaledDeltaTime);

protected:
    virtual void Advance(float deltaTime, float unscaledDeltaTime) = 0;
};

}  // namespace engine
