#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/text/FontSet.h"

struct SDL_Surface;

namespace engine::text {

// Line metrics of one face at one pixel size.
struct FaceMetrics {
    int ascent = 0;
    int lineSkip = 0;
};

// One character of one face at one pixel size. The image is white on clear (tinted when drawn),
// as tall as the face's line, its left edge offsetX from the pen; null for blanks.
struct Glyph {
    int face = 0;
    int size = 0;
    char32_t code = 0;
    int advance = 0;
    int offsetX = 0;
    SDL_Surface* image = nullptr;
    bool rendered = false;
};

// Glyph metrics and images, made on first use and kept for the cache's life. Painters keep a
// texture per glyph image, so the cache must outlive every painter its glyphs were drawn into.
class GlyphCache {
public:
    static constexpr int kMaxPixelSize = 512;

    explicit GlyphCache(const std::vector<std::filesystem::path>& fontFiles);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    bool HasFonts() const { return !fonts_.empty(); }
    int FaceFor(char32_t code) { return fonts_.FaceFor(code); }
    const FaceMetrics& Metrics(int face, int pixelSize);
    Glyph& Get(int face, int pixelSize, char32_t code);
    SDL_Surface* Image(Glyph& glyph);
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    static std::uint64_t Key(int face, int pixelSize, char32_t code);

    FontSet fonts_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, FaceMetrics> metrics_;
};

}  // namespace engine::text
