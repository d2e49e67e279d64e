/*
 * Routes the measuring and drawing of texts to the installed renderer, or to a built-in one that
 * needs no fonts. The built-in one estimates: it counts visible characters per line, multiplies
 * them by a fixed share of the font size and cuts the result at the width limit. Its Measure and
 * Draw use the same list of widths, so for the same limit they agree on the number of lines.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Not owned; null selects the placeholder.
TextRenderer* g_installed = nullptr;

// Characters per line, with tags left out and UTF-8 sequences counted once.
std::vector<int> LineLengths(const Text& text) {
    // Starting with one line means an empty text still has one, so Measure never takes the maximum
    // of an empty list.
    std::vector<int> lines{0};
    bool inTag = false;
    for (unsigned char c : text.text) {
        if (c == '\n') {
            lines.push_back(0);
        } else if (text.richText && c == '<') {
            inTag = true;
        } else if (inTag) {
            inTag = c != '>';
        } else if ((c & 0xC0) != 0x80) {
            // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte
            // character adds 1.
            ++lines.back();
        }
    }
    return lines;
}

float CharWidth(const Text& text) { return static_cast<float>(text.fontSize) * 0.55f; }
float LineHeight(const Text& text) { return static_cast<float>(text.fontSize) * 1.2f * text.lineSpacing; }

// Line widths after wrapping at maxWidth.
std::vector<float> WrappedWidths(const Text& text, float maxWidth) {
    std::vector<float> widths;
    const float charWidth = CharWidth(text);
    for (int chars : LineLengths(text)) {
        float w = static_cast<float>(chars) * charWidth;
        // The limit must be wider than a character, because a limit of 0 would keep the loop below
        // from ending.
        if (text.wrap && maxWidth > charWidth) {
            // At font size 20 a character is 11 wide, so 30 of them make 330, which a limit of 100
            // splits into 100, 100, 100 and 30.
            while (w > maxWidth) {
                widths.push_back(maxWidth);
                w -= maxWidth;
            }
        }
        widths.push_back(w);
    }
    return widths;
}

}  // namespace

TextRenderer& TextRenderer::Current() {
    static PlaceholderTextRenderer placeholder;
    return g_installed ? *g_installed : placeholder;
}

void TextRenderer::Install(TextRenderer* renderer) { g_installed = renderer; }

Vector2 Text::PreferredSize(float maxWidth) const { return TextRenderer::Current().Measure(*this, maxWidth); }

void Text::Draw(DrawContext& context) const { TextRenderer::Current().Draw(context, *this); }

Vector2 PlaceholderTextRenderer::Measure(const Text& text, float maxWidth) {
    const std::vector<float> widths = WrappedWidths(text, maxWidth);
    return {*std::max_element(widths.begin(), widths.end()), LineHeight(text) * static_cast<float>(widths.size())};
}

void PlaceholderTextRenderer::Draw(DrawContext& context, const Text& text) {
    const Rect box = text.rectTransform().rect();
    const std::vector<float> widths = WrappedWidths(text, box.width);
    const float lineHeight = LineHeight(text);
    const float blockHeight = lineHeight * static_cast<float>(widths.size());
    // From the top of the block, moved down by the vertical alignment (upper, middle, lower).
    float top = box.yMax() - (box.height - blockHeight) * AnchorFraction(text.alignment, 1);
    Color tint = text.color;
    tint.a *= context.alpha * 0.8f;
    for (float width : widths) {
        const float w = std::min(width, box.width);
        const float x = box.x + (box.width - w) * AnchorFraction(text.alignment, 0);
        const float barHeight = static_cast<float>(text.fontSize) * 0.6f;
        // Centres the bar in its line: with a line height of 24 and a bar of 12 it spans from top
        // - 18 to top - 6.
        const Rect bar{x, top - (lineHeight + barHeight) * 0.5f, w, barHeight};
        // An empty line paints nothing but still takes its height below.
        if (w > 0) context.painter.Fill(context.mapping.QuadOf(text.transform(), bar), tint);
        top -= lineHeight;
    }
}

}  // namespace engine::ui
