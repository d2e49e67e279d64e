/*
 * Converts between world points and screen pixels for one draw pass, and turns rectangles in a
 * transform's local space into screen shapes. Without a camera, x and y pass through unchanged.
 * Both rectangle methods take their corners from local to world space first, then through
 * ToScreen.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

}  // namespace

Vector2 ScreenMapping::ToScreen(Vector3 world) const {
    return camera ? Flat(camera->WorldToScreenPoint(world)) : Flat(world);
}

Vector3 ScreenMapping::ToWorld(Vector2 screen) const {
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, 0};
}

ScreenQuad ScreenMapping::QuadOf(const Transform& transform, const Rect& local) const {
    // Three corners are enough: the centre is the midpoint of the diagonal from s1 to s3, and the
    // two edges from s0 give size and angle.
    const Vector2 s0 = ToScreen(transform.TransformPoint({local.x, local.y, 0}));
    const Vector2 s1 = ToScreen(transform.TransformPoint({local.x, local.yMax(), 0}));
    const Vector2 s3 = ToScreen(transform.TransformPoint({local.xMax(), local.y, 0}));
    const Vector2 across = s3 - s0;
    const Vector2 up = s1 - s0;
    ScreenQuad quad;
    quad.center = (s1 + s3) * 0.5f;
    quad.size = {across.Magnitude(), up.Magnitude()};
    // With a negative x scale, across = (-4, 0) and up = (0, 2) give 180 degrees and a cross
    // product of -8, hence a flip.
    quad.angle = across.SqrMagnitude() > 0 ? std::atan2(across.y, across.x) * kRadToDeg : 0.f;
    if (std::abs(quad.angle) < 1e-3f) quad.angle = 0;
    // A mirrored rectangle (one negative scale) turns into a vertical flip of the turned quad.
    quad.flipY = across.x * up.y - across.y * up.x < 0;
    return quad;
}

Rect ScreenMapping::BoundsOf(const Transform& transform, const Rect& local) const {
    // Under rotation any corner may be the outermost, so all four are measured.
    const Vector2 corners[4] = {
        ToScreen(transform.TransformPoint({local.x, local.y, 0})),
        ToScreen(transform.TransformPoint({local.x, local.yMax(), 0})),
        ToScreen(transform.TransformPoint({local.xMax(), local.yMax(), 0})),
        ToScreen(transform.TransformPoint({local.xMax(), local.y, 0})),
    };
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace engine
