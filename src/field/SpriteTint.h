#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace Fight::Units {

// Tints every sprite under its object with one colour added on top of the sprite's own: opaque
// black is the sprite as drawn, a light colour flashes it, a clear one fades it out.
class SpriteTint : public engine::Component {
public:
    void Awake() override;
    void SetColor(engine::Color tint);
    engine::Color Color() const { return tint_; }

private:
    struct Part {
        engine::SpriteRenderer* renderer;
        engine::Color base;
    };
    std::vector<Part> parts_;
    engine::Color tint_ = engine::Color::Black();
};

}  // namespace Fight::Units
