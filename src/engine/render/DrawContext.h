#pragma once

#include "engine/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class Transform;

// How a draw pass maps world points to screen pixels: through a camera, or one to one for
// canvases laid out straight in screen pixels.
struct ScreenMapping {
    const Camera* camera = nullptr;

    Vector2 ToScreen(Vector3 world) const;
    Vector3 ToWorld(Vector2 screen) const;
    // The screen quad covering a rectangle of the transform's local space.
    ScreenQuad QuadOf(const Transform& transform, const Rect& local) const;
    // The screen-aligned box around that quad.
    Rect BoundsOf(const Transform& transform, const Rect& local) const;
};

// What a drawable gets for one draw: where to draw and the alpha of the canvas groups above it.
struct DrawContext {
    Painter& painter;
    ScreenMapping mapping;
    float alpha = 1;
};

}  // namespace engine
