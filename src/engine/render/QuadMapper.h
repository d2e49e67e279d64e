#pragma once

#include "engine/Math.h"
#include "engine/render/DrawContext.h"

namespace engine {

class Transform;

// Maps many rectangles of one transform's local space to screen quads, with the transform walked
// once: placement and the orthographic cameras are affine, so three points fix the mapping.
// It gives the same quads as ScreenMapping::QuadOf.
class QuadMapper {
public:
    QuadMapper(const ScreenMapping& mapping, const Transform& transform);

    ScreenQuad Of(const Rect& local) const;
    // Screen pixels per local unit upwards; 0 when the transform squashes everything.
    float verticalScale() const { return ay_.Magnitude(); }

private:
    Vector2 origin_;
    Vector2 ax_, ay_;  // one local unit along x and y, on the screen
    float angle_ = 0;
    bool flipY_ = false;
};

}  // namespace engine
