/*
 * Makes glyph metrics and images on demand and keeps them under one packed key. Metrics are read
 * without rendering, so layout can measure characters that are never drawn; the image follows when
 * it is first asked for. References handed out stay valid as the maps grow, since unordered_map
 * does not move its elements.
 */
#include "engine/text/GlyphCache.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine::text {

GlyphCache::GlyphCache(const std::vector<std::filesystem::path>& fontFiles) : fonts_(fontFiles) {}

GlyphCache::~GlyphCache() {
    for (auto& [key, glyph] : glyphs_) SDL_FreeSurface(glyph.image);
}

std::uint64_t GlyphCache::Key(int face, int pixelSize, char32_t code) {
    // The code takes the low 21 bits, enough for U+10FFFF, the size the next 21 and the face the
    // rest, so a size must stay below 2^21.
    return (static_cast<std::uint64_t>(face) << 42) | (static_cast<std::uint64_t>(pixelSize) << 21) | code;
}

const FaceMetrics& GlyphCache::Metrics(int face, int pixelSize) {
    const std::uint64_t key = Key(face, pixelSize, 0);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    TTF_Font* font = fonts_.Sized(face, pixelSize);
    return metrics_.emplace(key, FaceMetrics{TTF_FontAscent(font), TTF_FontLineSkip(font)}).first->second;
}

Glyph& GlyphCache::Get(int face, int pixelSize, char32_t code) {
    const std::uint64_t key = Key(face, pixelSize, code);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph glyph{face, pixelSize, code};
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // On failure the advance and offset stay 0 and the glyph is cached all the same.
    if (TTF_GlyphMetrics32(fonts_.Sized(face, pixelSize), code, &minX, &maxX, &minY, &maxY, &glyph.advance) == 0) {
        // The rendered image starts at the glyph's left edge when it reaches left of the pen.
        glyph.offsetX = std::min(0, minX);
    }
    return glyphs_.emplace(key, glyph).first->second;
}

SDL_Surface* GlyphCache::Image(Glyph& glyph) {
    if (glyph.rendered) return glyph.image;
    // Set before the outcome is known, so a blank or failed glyph is not tried again on each draw.
    glyph.rendered = true;
    if (glyph.code == ' ' || glyph.code == '\t' || glyph.code == 0x3000) return nullptr;
    glyph.image = TTF_RenderGlyph32_Blended(fonts_.Sized(glyph.face, glyph.size), glyph.code, SDL_Color{255, 255, 255, 255});
    // A glyph the face cannot render (a control character) draws as nothing.
    if (!glyph.image) SDL_ClearError();
    return glyph.image;
}

}  // namespace engine::text
