#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class GameObject;
class Painter;
class SpriteRenderer;
class World;
class WorldDrawable;

namespace ui {
class Graphic;
class RectTransform;
}

// One thing to draw, with what lies above it in the UI tree.
struct DrawItem {
    const SpriteRenderer* sprite = nullptr;
    ui::Graphic* graphic = nullptr;
    int clip = -1;  // the innermost mask above it, an index into the list's clips
    float alpha = 1;
    bool visible = true;       // a mask may hide its own graphic and still take touches
    bool raycastable = false;  // a raycast target on a canvas with a raycaster, not blocked by a group
    const WorldDrawable* drawable = nullptr;  // drawn like a sprite when set
};

// The items one camera draws, in order; a pass with no camera draws in screen pixels, last.
struct DrawPass {
    const Camera* camera = nullptr;
    bool clear = false;
    Color clearColor;
    std::vector<DrawItem> items;
};

// A frame's drawing order, built from the scene:
// - each active, enabled camera by depth draws the sprites and world-space canvases of the
//   layers it sees, and the screen-space canvases that name it, by sorting order, then scene
//   order (depth first);
// - then screen-pixel canvases by sorting order, then scene order.
// Within a canvas, graphics draw in hierarchy order. Raycasts walk the same order backwards.
class DrawList {
public:
    static DrawList Build(World& world);

    const std::vector<DrawPass>& passes() const { return passes_; }
    // The screen rectangle an item is clipped to, for the pass's mapping; none when unclipped.
    std::optional<Rect> ClipRect(const DrawPass& pass, int clip) const;
    // Draws every pass into the painter, which is cleared first.
    void Draw(Painter& painter) const;
    // Decodes the atlas pages the list draws that wait for their first use, side by side, so
    // that its draw does not decode them one after another as it meets them. The painter only
    // lists them and is cleared.
    void DecodePages(Painter& painter) const;

private:
    struct ClipNode {
        int parent;
        ui::RectTransform* rect;
    };
    friend class DrawListBuilder;

    std::vector<DrawPass> passes_;
    std::vector<ClipNode> clips_;
};

}  // namespace engine
