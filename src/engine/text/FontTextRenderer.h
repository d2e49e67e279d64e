#pragma once

#include <filesystem>
#include <vector>

#include "engine/text/FontFiles.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Text.h"

namespace engine::text {

// Draws texts with TrueType fonts through a glyph cache: size, colour, alignment, wrapping at
// the rect's width, line spacing and, on texts with richText on, colour tags. Lines are laid
// out at the font size in the text's own units and the glyphs drawn at the size they cover on
// the screen, so a scaled canvas or a world-space text stays sharp and measures as it draws.
// Without any font it draws the placeholder bars.
class FontTextRenderer : public ui::TextRenderer {
public:
    explicit FontTextRenderer(const std::vector<std::filesystem::path>& fontFiles = DefaultFontFiles());

    // The one the game installs; it lives until the program ends, so it outlives every painter.
    static FontTextRenderer& Shared();

    void Draw(DrawContext& context, const ui::Text& text) override;
    Vector2 Measure(const ui::Text& text, float maxWidth) override;

    GlyphCache& glyphs() { return cache_; }

private:
    GlyphCache cache_;
    ui::PlaceholderTextRenderer placeholder_;
};

}  // namespace engine::text
