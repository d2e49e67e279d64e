/*
 * Turns a sprite into a screen quad and passes it to the painter. The same draw call serves two
 * passes: while the painter has a page list it only records the atlas page, otherwise it fetches
 * the image and draws.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const float w = static_cast<float>(sprite->width) / sprite->pixelsPerUnit;
    const float h = static_cast<float>(sprite->height) / sprite->pixelsPerUnit;
    // Places the pivot at the local origin: 200 by 100 pixels at 100 per unit with a centred pivot
    // gives {-1, -0.5, 2, 1}.
    return {-sprite->pivot.x * w, -sprite->pivot.y * h, w, h};
}

void SpriteRenderer::Draw(DrawContext& context) const {
    if (!sprite) return;
    ScreenQuad quad = context.mapping.QuadOf(transform(), LocalBounds());
    // Two flips cancel, so a mirrored transform with flipX set shows the sprite unmirrored.
    quad.flipX = quad.flipX != flipX;
    quad.flipY = quad.flipY != flipY;
    const ImageRegion region{sprite->x, sprite->y, sprite->width, sprite->height};
    Color tint = color;
    tint.a *= context.alpha;
    DrawSpriteRegion(context, *sprite, region, quad, tint, material);
}

void DrawSpriteRegion(DrawContext& context, const Sprite& sprite, const ImageRegion& region, const ScreenQuad& quad,
                      Color color, const Material* material) {
    if (std::vector<AtlasPageRef>* pages = context.painter.pageList()) {
        // Keeps each page in the list once, however many sprites share it.
        if (std::find(pages->begin(), pages->end(), AtlasPageRef{sprite.atlas, sprite.page}) == pages->end()) {
            pages->push_back({sprite.atlas, sprite.page});
        }
        return;
    }
    // A page that failed to decode draws nothing rather than a white block.
    SDL_Surface* image = sprite.atlas->image(sprite.page);
    if (!image) return;
    // The whole sprite is the page, so different regions of it can share one texture.
    const ImageRegion page{sprite.x, sprite.y, sprite.width, sprite.height};
    context.painter.Draw(image, page, region, quad, color, material ? material->kind : MaterialKind::Default);
}

}  // namespace engine
