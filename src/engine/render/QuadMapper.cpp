/*
 * Measures where a transform puts its local origin and unit axes on the screen, then builds each
 * quad from those vectors by arithmetic alone.
 */
#include "engine/render/QuadMapper.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;

}  // namespace

QuadMapper::QuadMapper(const ScreenMapping& mapping, const Transform& transform) {
    origin_ = mapping.ToScreen(transform.TransformPoint({0, 0, 0}));
    ax_ = mapping.ToScreen(transform.TransformPoint({1, 0, 0})) - origin_;
    ay_ = mapping.ToScreen(transform.TransformPoint({0, 1, 0})) - origin_;
    angle_ = ax_.SqrMagnitude() > 0 ? std::atan2(ax_.y, ax_.x) * kRadToDeg : 0.f;
    // Painter rounds to whole pixels only at exactly 0, so float noise must not count as a turn.
    if (std::abs(angle_) < 1e-3f) angle_ = 0;
    // A mirrored x axis gives angle 180 and a negative cross product; the turn plus flipY equals
    // that mirror.
    flipY_ = ax_.x * ay_.y - ax_.y * ay_.x < 0;
}

ScreenQuad QuadMapper::Of(const Rect& local) const {
    const Vector2 across = ax_ * local.width;
    const Vector2 up = ay_ * local.height;
    ScreenQuad quad;
    quad.center = origin_ + ax_ * local.x + ay_ * local.y + (across + up) * 0.5f;
    quad.size = {across.Magnitude(), up.Magnitude()};
    quad.angle = angle_;
    quad.flipY = flipY_;
    return quad;
}

}  // namespace engine
