#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace Fight {

// Tints every sprite of the field map at once: a fade to one colour and back out to another
// (the grey flash of strong skills), stopped when a map is loaded.
class SpriteColorSetter final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void FadeToColor(engine::Color inColor, engine::Color outColor, float inTime, float outTime);
    // Stops every fade and leaves each sprite white.
    void StopFading();

private:
    std::vector<engine::SpriteRenderer*> sprites_;
};

}  // namespace Fight
