#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Rect.h"

namespace engine {

struct DrawContext;
struct Material;
struct Sprite;

// Draws a sprite at its object's world placement, sized by the sprite's pixels per unit.
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    const Material* material = nullptr;  // null draws normally
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in local space, around its pivot; empty without a sprite.
    Rect LocalBounds() const;
    void Draw(DrawContext& context) const;
};

// Draws a region of a sprite's atlas image into a quad with the final tint and the material's style.
void DrawSpriteRegion(DrawContext& context, const Sprite& sprite, const ImageRegion& region,
                      const ScreenQuad& quad, Color color, const Material* material);

}  // namespace engine
