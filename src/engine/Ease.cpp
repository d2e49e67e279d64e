/*
 * Turns a linear fraction into an eased one with a closed formula per curve, holding no state
 * between calls.
 */
#include "engine/Ease.h"

namespace engine {
namespace {

// Since n is d * d, the first arc reaches 1 at t = 1 / d. The offsets make later arcs meet at 1
// too: at t = 2 / d the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - u * u * u * u;
        case Ease::OutQuint: return 1 - u * u * u * u * u;
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace engine
