#pragma once

namespace engine {

struct DrawContext;

// A component that draws itself where a sprite would: among the sprites of the cameras that see
// its layer, by sorting order, or in hierarchy order under a canvas. Particles and floating
// texts are drawn this way. Components derive from it beside Component.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual int SortingOrder() const = 0;
    virtual void Draw(DrawContext& context) const = 0;
};

}  // namespace engine
