#pragma once

#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/RichText.h"

namespace engine::text {

struct LayoutSettings {
    int fontSize = 32;
    float lineSpacing = 1;
    bool wrap = true;
    float maxWidth = std::numeric_limits<float>::infinity();
};

// A glyph on its line; x is the pen position from the line's left end.
struct PlacedGlyph {
    Glyph* glyph = nullptr;
    float x = 0;
    int line = 0;
    Color color;
};

// One line's extent: as tall as its largest characters (the font size's line when it has none).
struct LineBox {
    float width = 0;     // trailing spaces left out
    float baseline = 0;  // down from the layout's top
    float height = 0;
};

// Characters broken into lines at their font sizes, in units of the font size's pixels: spaces
// and the gaps around Chinese and Japanese characters are where a line may break, and a word
// longer than the width breaks where it overflows.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<LineBox> lines;

    Vector2 Size() const;
    static TextLayout Build(const std::vector<StyledChar>& chars, GlyphCache& cache, const LayoutSettings& settings);
};

}  // namespace engine::text
