/*
 * Turns a text into styled characters, the characters into lines, and the lines into one painter
 * call per glyph. Measure stops after the lines, while Draw goes on from the same parser, settings
 * and cache, so both break a text alike at the same width. The cache is used twice: the layout
 * holds glyphs at the font size, and drawing asks for the same face and character again at the
 * screen size. Without fonts both calls go to the placeholder.
 */
#include "engine/text/FontTextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/QuadMapper.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine::text {
namespace {

LayoutSettings SettingsOf(const ui::Text& text, float maxWidth) {
    return {text.fontSize, text.lineSpacing, text.wrap, maxWidth};
}

}  // namespace

FontTextRenderer::FontTextRenderer(const std::vector<std::filesystem::path>& fontFiles) : cache_(fontFiles) {}

FontTextRenderer& FontTextRenderer::Shared() {
    static FontTextRenderer shared;
    return shared;
}

Vector2 FontTextRenderer::Measure(const ui::Text& text, float maxWidth) {
    if (!cache_.HasFonts()) return placeholder_.Measure(text, maxWidth);
    const auto chars = ParseRichText(text.text, text.color, text.richText);
    return TextLayout::Build(chars, cache_, SettingsOf(text, maxWidth)).Size();
}

void FontTextRenderer::Draw(DrawContext& context, const ui::Text& text) {
    if (!cache_.HasFonts()) return placeholder_.Draw(context, text);
    if (text.text.empty() || text.fontSize <= 0) return;
    const QuadMapper mapper(context.mapping, text.transform());
    const Rect box = text.rectTransform().rect();
    const auto chars = ParseRichText(text.text, text.color, text.richText);
    const TextLayout layout = TextLayout::Build(chars, cache_, SettingsOf(text, box.width));
    // The unused height is shared out by the fraction: with yMax 100, a box 100 high and a layout
    // 40 high, 0.5 puts the top at 70, leaving 30 above and below.
    const float top = box.yMax() - (box.height - layout.Size().y) * ui::AnchorFraction(text.alignment, 1);
    const float across = ui::AnchorFraction(text.alignment, 0);
    const MaterialKind material = text.material ? text.material->kind : MaterialKind::Default;

    for (const PlacedGlyph& placed : layout.glyphs) {
        // Glyph images are made at the size they cover on screen.
        const int pixelSize = static_cast<int>(std::lround(static_cast<float>(placed.glyph->size) * mapper.verticalScale()));
        if (pixelSize < 1) continue;
        // Past the cap the image is stretched: size 100 at scale 8 wants 800 pixels, gets 512, and
        // k becomes 100/512.
        const int drawSize = std::min(pixelSize, GlyphCache::kMaxPixelSize);
        // Layout units per pixel of the drawn glyph image.
        const float k = static_cast<float>(placed.glyph->size) / static_cast<float>(drawSize);
        // This may add to the cache while the layout points into it; unordered_map keeps its
        // elements in place, so those pointers hold.
        Glyph& glyph = cache_.Get(placed.glyph->face, drawSize, placed.glyph->code);
        SDL_Surface* image = cache_.Image(glyph);
        if (!image) continue;
        const LineBox& line = layout.lines[static_cast<std::size_t>(placed.line)];
        const float lineLeft = box.x + (box.width - line.width) * across;
        const float baseline = top - line.baseline;
        // y grows upwards, so the ascent is added to reach the image's top, and h is taken off for
        // the rect's lower edge.
        const float imageTop = baseline + static_cast<float>(cache_.Metrics(glyph.face, drawSize).ascent) * k;
        const float w = static_cast<float>(image->w) * k;
        const float h = static_cast<float>(image->h) * k;
        const Rect local{lineLeft + placed.x + static_cast<float>(glyph.offsetX) * k, imageTop - h, w, h};
        Color tint = placed.color;
        tint.a *= context.alpha;
        const ImageRegion whole{0, 0, image->w, image->h};
        context.painter.Draw(image, whole, whole, mapper.Of(local), tint, material);
    }
}

}  // namespace engine::text
