/*
 * Places characters along a pen line by line, then stacks the lines once their largest characters
 * are known. Build feeds the breaker one glyph at a time; a glyph that overflows may pull the
 * start of its word onto the next line, so the positions of earlier glyphs can still change until
 * then. Widths are set as lines close, baselines and heights only in the last step. Placed glyphs
 * point into the cache, which must therefore outlive the layout's use.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine::text {
namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without spaces between words, where a line may break between characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

class LineBreaker {
public:
    LineBreaker(TextLayout& layout, const LayoutSettings& settings) : layout_(layout), settings_(settings) {
        layout_.lines.emplace_back();
    }

    void Add(Glyph& glyph, Color color) {
        const char32_t c = glyph.code;
        const std::size_t index = layout_.glyphs.size();
        // A break is noted as the index that would start the next line. None is put before a
        // space, so spaces stay at the end of the line they follow.
        if (index > lineStart_ && !IsSpace(c)) {
            const char32_t previous = layout_.glyphs.back().glyph->code;
            if (IsSpace(previous) || BreaksAnywhere(previous) || BreaksAnywhere(c)) breakAt_ = index;
        }
        const bool overflows = settings_.wrap && pen_ + static_cast<float>(glyph.advance) > settings_.maxWidth;
        // The first glyph of a line stays even when it is too wide by itself, and spaces may run
        // past the edge.
        if (overflows && !IsSpace(c) && index > lineStart_) {
            // With advances of 10 and a width of 45, the d of "ab cd" overflows at 40: the break
            // is at index 3, c moves from 30 to 0, and d lands at 10.
            NewLine(breakAt_ > lineStart_ ? breakAt_ : index);
        }
        layout_.glyphs.push_back({&glyph, pen_, line_, color});
        pen_ += static_cast<float>(glyph.advance);
    }

    void HardBreak() { NewLine(layout_.glyphs.size()); }

    // Needed after the last glyph, as a width is otherwise set only when the next line begins.
    void Finish() { layout_.lines[line_].width = LineWidth(layout_.glyphs.size()); }

private:
    // The width of the current line's glyphs before `end`, trailing spaces left out.
    float LineWidth(std::size_t end) const {
        for (std::size_t i = end; i > lineStart_; --i) {
            const PlacedGlyph& g = layout_.glyphs[i - 1];
            if (!IsSpace(g.glyph->code)) return g.x + static_cast<float>(g.glyph->advance);
        }
        return 0;
    }

    // Glyphs from `first` on move to a new line.
    void NewLine(std::size_t first) {
        layout_.lines[line_].width = LineWidth(first);
        ++line_;
        layout_.lines.emplace_back();
        // With no glyph to move, the shift is the whole pen position, so the new line starts at 0.
        const float shift = first < layout_.glyphs.size() ? layout_.glyphs[first].x : pen_;
        for (std::size_t i = first; i < layout_.glyphs.size(); ++i) {
            layout_.glyphs[i].x -= shift;
            layout_.glyphs[i].line = line_;
        }
        pen_ -= shift;
        lineStart_ = first;
        breakAt_ = first;
    }

    TextLayout& layout_;
    const LayoutSettings& settings_;
    float pen_ = 0;
    int line_ = 0;
    std::size_t lineStart_ = 0;
    std::size_t breakAt_ = 0;
};

// Each line is as tall as the text's own font line, or its largest characters when larger.
void StackLines(TextLayout& layout, GlyphCache& cache, int baseSize, float lineSpacing) {
    const FaceMetrics& base = cache.Metrics(0, baseSize);
    std::vector<FaceMetrics> extents(layout.lines.size(), base);
    for (const PlacedGlyph& placed : layout.glyphs) {
        // Characters no larger than the base leave the line alone, even from a fallback face with
        // a greater ascent.
        if (placed.glyph->size <= baseSize) continue;
        const FaceMetrics& m = cache.Metrics(placed.glyph->face, placed.glyph->size);
        FaceMetrics& e = extents[static_cast<std::size_t>(placed.line)];
        e.ascent = std::max(e.ascent, m.ascent);
        e.lineSkip = std::max(e.lineSkip, m.lineSkip);
    }
    float top = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // Spacing scales the height but not the ascent: ascent 30, line skip 40 and spacing 1.5
        // put two baselines at 30 and 90.
        layout.lines[i].baseline = top + static_cast<float>(extents[i].ascent);
        layout.lines[i].height = static_cast<float>(extents[i].lineSkip) * lineSpacing;
        top += layout.lines[i].height;
    }
}

}  // namespace

Vector2 TextLayout::Size() const {
    Vector2 size{0, 0};
    for (const LineBox& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

TextLayout TextLayout::Build(const std::vector<StyledChar>& chars, GlyphCache& cache, const LayoutSettings& settings) {
    TextLayout layout;
    const int size = std::clamp(settings.fontSize, 1, GlyphCache::kMaxPixelSize);
    layout.glyphs.reserve(chars.size());
    LineBreaker lines(layout, settings);
    for (const StyledChar& c : chars) {
        // A carriage return is dropped below, so CR LF breaks the line once.
        if (c.code == '\n') {
            lines.HardBreak();
        } else if (c.code != '\r') {
            const int charSize = c.size > 0 ? std::min(c.size, GlyphCache::kMaxPixelSize) : size;
            lines.Add(cache.Get(cache.FaceFor(c.code), charSize, c.code), c.color);
        }
    }
    lines.Finish();
    StackLines(layout, cache, size, settings.lineSpacing);
    return layout;
}

}  // namespace engine::text
