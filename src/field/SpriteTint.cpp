/*
 * Records each sprite's own colour in Awake and derives later tints from it, so repeated tints
 * don't accumulate.
 */
#include "field/SpriteTint.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Fight::Units {

void SpriteTint::Awake() {
    for (engine::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        parts_.push_back({renderer, renderer->color});
    }
}

void SpriteTint::SetColor(engine::Color tint) {
    tint_ = tint;
    for (const Part& part : parts_) {
        const engine::Color& b = part.base;
        // Channels add and stop at 1: 0.7 with a tint of 0.5 gives 1. Alpha multiplies instead.
        part.renderer->color = {std::min(1.f, b.r + tint.r), std::min(1.f, b.g + tint.g), std::min(1.f, b.b + tint.b),
                                b.a * tint.a};
    }
}

}  // namespace Fight::Units
