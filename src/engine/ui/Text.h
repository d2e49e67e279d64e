#pragma once

#include <limits>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

// A text drawn in the rect. The drawing itself belongs to the installed TextRenderer, so the
// component only holds what a text is. Colour tags (<color=#RRGGBB>…</color>) are read only with
// richText on, which a template or the code that writes tagged text turns on; it is off by
// default so that text from players (names, chat) always shows as typed.
class Text : public Graphic {
public:
    std::string text;
    std::string font;  // a font name the renderer knows; empty for its default
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = false;
    bool wrap = true;  // break lines at the rect's width
    float lineSpacing = 1;

    // The size the text wants, breaking lines at maxWidth when it wraps.
    Vector2 PreferredSize(float maxWidth = std::numeric_limits<float>::infinity()) const;
    void Draw(DrawContext& context) const override;
};

// Draws and measures texts. The default one draws placeholder bars where the words go; a real
// one (fonts, glyph cache) replaces it with Install.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    virtual void Draw(DrawContext& context, const Text& text) = 0;
    virtual Vector2 Measure(const Text& text, float maxWidth) = 0;

    static TextRenderer& Current();
    // Null puts the placeholder back. The renderer must outlive its use.
    static void Install(TextRenderer* renderer);
};

// One bar per line, as long as the line's visible characters, in the text's colour.
class PlaceholderTextRenderer : public TextRenderer {
public:
    void Draw(DrawContext& context, const Text& text) override;
    Vector2 Measure(const Text& text, float maxWidth) override;
};

}  // namespace engine::ui
