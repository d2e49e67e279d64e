/*
 * Draws a sprite, or a plain colour without one, into the object's rect. Draw chooses between a
 * simple stretch, DrawSliced and DrawFilled, and each pairs a rect in local space with a region of
 * atlas pixels. Local y grows upward while atlas rows grow downward, so the vertical arithmetic of
 * the two runs in opposite directions.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// The rect shrunk to the sprite's shape, centred.
Rect PreserveAspect(Rect r, const Sprite& sprite) {
    const float spriteRatio = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    // A 100 by 50 sprite has ratio 2. In a 300 by 100 rect, ratio 3, the width becomes 200 with 50
    // free on each side; in a 100 by 100 rect the height becomes 50 with 25 free above and below.
    if (r.width / r.height > spriteRatio) {
        const float w = r.height * spriteRatio;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / spriteRatio;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

}  // namespace

// DrawFilled relies on this range: a larger fraction would reach past the sprite's region in the
// atlas.
void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = rectTransform();
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, static_cast<float>(sprite->width));
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(sprite->height));
}

void Image::Draw(DrawContext& context) const {
    Color tint = color;
    tint.a *= context.alpha;
    Rect local = rectTransform().rect();
    // Also keeps PreserveAspect from dividing by a zero height.
    if (local.width <= 0 || local.height <= 0) return;
    // A sliced image whose sprite has no border falls through to the simple stretch. The sliced
    // and filled paths read the rect themselves, so preserveAspect does not affect them.
    if (sprite && type == ImageType::Sliced && sprite->HasBorder()) return DrawSliced(context, tint);
    if (type == ImageType::Filled) return DrawFilled(context, tint);
    if (sprite && preserveAspect) local = PreserveAspect(local, *sprite);
    const ScreenQuad quad = context.mapping.QuadOf(transform(), local);
    if (!sprite) return context.painter.Fill(quad, tint);
    const ImageRegion region{sprite->x, sprite->y, sprite->width, sprite->height};
    DrawSpriteRegion(context, *sprite, region, quad, tint, material);
}

void Image::DrawSliced(DrawContext& context, Color tint) const {
    const Rect r = rectTransform().rect();
    const Sprite& s = *sprite;
    // Borders shrink together when the rect is smaller than they are.
    const float kx = std::min(1.f, r.width / std::max(1.f, s.borderLeft + s.borderRight));
    // With top and bottom borders of 10 each and a rect 10 high, ky is 0.5: each border is drawn 5
    // high and the middle row is empty. The lower limit of 1 avoids dividing by zero when there
    // are no borders.
    const float ky = std::min(1.f, r.height / std::max(1.f, s.borderBottom + s.borderTop));
    const float xs[4] = {r.x, r.x + s.borderLeft * kx, r.xMax() - s.borderRight * kx, r.xMax()};
    const float ys[4] = {r.y, r.y + s.borderBottom * ky, r.yMax() - s.borderTop * ky, r.yMax()};
    // Image columns left to right and rows top to bottom, in atlas pixels.
    const int left = static_cast<int>(s.borderLeft), right = static_cast<int>(s.borderRight);
    const int top = static_cast<int>(s.borderTop), bottom = static_cast<int>(s.borderBottom);
    const int cols[4] = {s.x, s.x + left, s.x + s.width - right, s.x + s.width};
    // Starts at the sprite's bottom edge to match ys. For y 0, height 30, bottom 8 and top 5 the
    // edges are 30, 22, 5, 0, so the first row of pieces takes 8 pixels from row 22.
    const int rows[4] = {s.y + s.height, s.y + s.height - bottom, s.y + top, s.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect piece = Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            const ImageRegion region{cols[i], rows[j + 1], cols[i + 1] - cols[i], rows[j] - rows[j + 1]};
            if (piece.width <= 0 || piece.height <= 0 || region.width <= 0 || region.height <= 0) continue;
            DrawSpriteRegion(context, s, region, context.mapping.QuadOf(transform(), piece), tint, material);
        }
    }
}

void Image::DrawFilled(DrawContext& context, Color tint) const {
    if (fillAmount_ <= 0) return;
    Rect local = rectTransform().rect();
    // Without a sprite the region only feeds the arithmetic below and is never drawn.
    ImageRegion region = sprite ? ImageRegion{sprite->x, sprite->y, sprite->width, sprite->height} : ImageRegion{0, 0, 1, 1};
    const bool fromEnd = fillOrigin == FillOrigin::End;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = local.width * fillAmount_;
        // Adding 0.5 rounds to the nearest whole pixel: 25 pixels at 0.5 give 13, while the drawn
        // width stays exactly half.
        const int pixels = static_cast<int>(static_cast<float>(region.width) * fillAmount_ + 0.5f);
        if (fromEnd) {
            // Both shifts need the full widths, so they come before the widths are cut down.
            local.x = local.xMax() - w;
            region.x += region.width - pixels;
        }
        local.width = w;
        if (sprite) region.width = pixels;
    } else {
        const float h = local.height * fillAmount_;
        const int pixels = static_cast<int>(static_cast<float>(region.height) * fillAmount_ + 0.5f);
        if (fromEnd) {
            local.y = local.yMax() - h;
        } else {
            // At 40 rows and a fill of 0.25, the region keeps 10 rows and moves down by 30.
            region.y += region.height - pixels;  // the bottom of the image is its last rows
        }
        local.height = h;
        if (sprite) region.height = pixels;
    }
    const ScreenQuad quad = context.mapping.QuadOf(transform(), local);
    if (!sprite) return context.painter.Fill(quad, tint);
    // A small fill can round to no pixels: 10 wide at 0.04 gives 0.
    if (region.width <= 0 || region.height <= 0) return;
    DrawSpriteRegion(context, *sprite, region, quad, tint, material);
}

}  // namespace engine::ui
