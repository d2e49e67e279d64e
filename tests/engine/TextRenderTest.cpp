/*
 * Checks rich text first as parsed characters, then as measured and drawn text. The parser cases
 * form a table run by one parameterised test, which compares code points, colours and sizes. The
 * drawing tests put a Text on a small canvas, change its properties, and then either ask for its
 * preferred size or redraw the scene and examine the pixels. Both helpers that read pixels draw a
 * new frame first, so a property must be set before the call that is meant to show it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UiTestScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/FontTextRenderer.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine::text {
namespace {

using test::UiTestScene;

const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// One parser input and its expected output. A list that is not empty needs an entry for each
// parsed character, since at() throws past its end.
struct ParseCase {
    const char* name;
    std::string text;
    bool markup;
    std::u32string shown;
    std::vector<Color> colors;  // per shown character; empty: all white
    std::vector<int> sizes = {};  // per shown character; empty: all the text's own (0)
};

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, ShowsTheCharactersInTheirColours) {
    const ParseCase& c = GetParam();
    const std::vector<StyledChar> chars = ParseRichText(c.text, kWhite, c.markup);
    std::u32string shown;
    for (const StyledChar& s : chars) shown += s.code;
    EXPECT_EQ(shown, c.shown);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].color, c.colors.empty() ? kWhite : c.colors.at(i)) << "character " << i;
        EXPECT_EQ(chars[i].size, c.sizes.empty() ? 0 : c.sizes.at(i)) << "character " << i;
    }
}

// Closing a tag brings back the enclosing value: in SizeSpan, c has size 50, d returns to 28 and e
// to 0. Malformed tags, closes with no open span, and tags parsed with markup off stay as visible
// characters. A broken UTF-8 sequence gives one U+FFFD and does not swallow the valid character
// after it, so the parenthesis in BrokenUtf8 survives. The case name becomes the test name, so it
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParseTest,
    ::testing::Values(
        ParseCase{"Span", "a<color=#FF0000>b</color>c", true, U"abc", {kWhite, kRed, kWhite}},
        ParseCase{"Nested", "<color=#FF0000>a<color=#0000ff>b</color>c</color>", true, U"abc", {kRed, kBlue, kRed}},
        ParseCase{"AlphaChannel", "<color=#FF000080>a</color>", true, U"a", {{1, 0, 0, 128.f / 255.f}}},
        ParseCase{"UnclosedRunsToTheEnd", "<color=#0000FF>ab", true, U"ab", {kBlue, kBlue}},
        ParseCase{"PlayerTextIsLiteral", "<color=#FF0000>x</color>", false, U"<color=#FF0000>x</color>", {}},
        ParseCase{"BadColourIsShown", "<color=#GG0000>x", true, U"<color=#GG0000>x", {}},
        ParseCase{"OtherTagsAreShown", "<b>x</b>", true, U"<b>x</b>", {}},
        ParseCase{"StrayCloseIsShown", "x</color>", true, U"x</color>", {}},
        ParseCase{"Hangul", "\xEC\x95\x88\xEB\x85\x95", true, U"\uC548\uB155", {}},
        ParseCase{"BrokenUtf8", "a\xC3(\xF0\x9F", true, U"a\uFFFD(\uFFFD", {}},
        ParseCase{"OverlongUtf8", "\xC0\xAF", true, U"\uFFFD", {}},
        ParseCase{"SizeSpan", "a<size=28>b<size=50>c</size>d</size>e", true, U"abcde", {}, {0, 28, 50, 28, 0}},
        ParseCase{"SizeInsideColour", "<color=#FF0000><size=28>a</size></color>b", true, U"ab", {kRed, kWhite}, {28, 0}},
        ParseCase{"BreakIsANewLine", "a<br>b", true, U"a\nb", {}},
        ParseCase{"BadSizesAreShown", "<size=0>a<size=x>", true, U"<size=0>a<size=x>", {}},
        ParseCase{"HugeSizeIsShown", "<size=99999>a", true, U"<size=99999>a", {}},
        ParseCase{"StraySizeCloseIsShown", "a</size>", true, U"a</size>", {}},
        ParseCase{"PlayerBreakIsLiteral", "a<br>b", false, U"a<br>b", {}}),
    [](const auto& test) { return test.param.name; });

// A 400 x 100 screen-pixel canvas drawn by the software renderer with the game's fonts.
class FontTextTest : public ::testing::Test {
protected:
    // Scene and target have the same size, so the columns and rows in the tests are both canvas
    // units and pixels.
    FontTextTest() : scene_(400, 100), target_(400, 100) {
        ui::TextRenderer::Install(&renderer_);
        canvas_ = scene_.Canvas("Canvas", 0);
    }
    // The installed renderer is global state, so it is taken out again to keep it from carrying
    // over into other tests.
    ~FontTextTest() override { ui::TextRenderer::Install(nullptr); }

    ui::Text* MakeText(std::string content, Rect area = {0, 0, 400, 100}) {
        auto* text = UiTestScene::Box("T_Text", canvas_, area)->AddComponent<ui::Text>();
        text->text = std::move(content);
        text->fontSize = 40;
        return text;
    }

    // Pixels whose colour passes the test, in columns [x0, x1).
    int CountPixels(const std::function<bool(Uint8, Uint8, Uint8)>& test, int x0 = 0, int x1 = 400) {
        RenderSystem::DrawFrame(scene_.engine().world(), target_.painter());
        SDL_Surface* image = target_.Pixels();
        int count = 0;
        for (int y = 0; y < image->h; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Rows are pitch bytes apart, which may be more than width * 4; the factor 4
                // relies on 32-bit pixels.
                const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
                Uint8 r, g, b;
                SDL_GetRGB(*reinterpret_cast<const Uint32*>(p), image->format, &r, &g, &b);
                if (test(r, g, b)) ++count;
            }
        }
        return count;
    }

    // The mean column of the lit pixels.
    float InkCentre() {
        RenderSystem::DrawFrame(scene_.engine().world(), target_.painter());
        SDL_Surface* image = target_.Pixels();
        double sum = 0;
        int count = 0;
        for (int y = 0; y < image->h; ++y) {
            for (int x = 0; x < image->w; ++x) {
                const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
                Uint8 r, g, b;
                SDL_GetRGB(*reinterpret_cast<const Uint32*>(p), image->format, &r, &g, &b);
                if (r > 128) {
                    sum += x;
                    ++count;
                }
            }
        }
        return count ? static_cast<float>(sum / count) : -1.f;
    }

    // The sum lets a single strong channel count: pure red gives 255 and passes, while a dim grey
    // of 60 gives 180 and does not.
    static bool Lit(Uint8 r, Uint8 g, Uint8 b) { return r + g + b > 200; }

    FontTextRenderer& renderer_ = FontTextRenderer::Shared();
    UiTestScene scene_;
    SoftwareTarget target_;
    GameObject* canvas_ = nullptr;
};

TEST_F(FontTextTest, HangulIsDrawnWithAFaceThatHasIt) {
    ASSERT_TRUE(renderer_.glyphs().HasFonts());
    ui::Text* text = MakeText("\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94");  // 안녕하세요
    // Different faces for the two characters show that the face is chosen per character, not once
    // for the whole text.
    EXPECT_NE(renderer_.glyphs().FaceFor(U'\uC548'), renderer_.glyphs().FaceFor(U'A'));
    const Vector2 size = text->PreferredSize();
    EXPECT_GT(size.x, 5 * 20.f);  // five full-width syllables at 40 px
    EXPECT_GT(size.y, 30.f);
    EXPECT_GT(CountPixels(Lit), 500);
}

TEST_F(FontTextTest, MissingGlyphsAndControlCharactersDoNotStopTheText) {
    // The literal is split before B because a hex escape takes in every hex digit that follows,
    // and B is one.
    ui::Text* text = MakeText("A\xF4\x8F\xBF\xBD\x01\x7F" "B");  // a private-use character no font has
    EXPECT_GT(text->PreferredSize().x, 0.f);
    EXPECT_GT(CountPixels(Lit), 50);
    text->text = "\xF4\x8F\xBF\xBD";
    // The count is ignored: the point is that drawing a text made up only of a missing glyph
    // completes.
    CountPixels(Lit);
}

TEST_F(FontTextTest, ColourTagsPaintTheirSpansOnlyWithRichTextOn) {
    ui::Text* text = MakeText("<color=#FF0000>HHHH</color><color=#0000FF>HHHH</color>");
    text->richText = true;
    // Demanding one strong channel and two weak ones keeps white or grey pixels from counting as
    // either colour.
    auto red = [](Uint8 r, Uint8 g, Uint8 b) { return r > 150 && g < 60 && b < 60; };
    auto blue = [](Uint8 r, Uint8 g, Uint8 b) { return b > 150 && r < 60 && g < 60; };
    // Both spans hold the same four letters, so they meet at half the measured width. This holds
    // only while the text starts at column 0.
    const float half = text->PreferredSize().x / 2;
    const int split = static_cast<int>(half);
    EXPECT_GT(CountPixels(red, 0, split), 100);
    EXPECT_EQ(CountPixels(blue, 0, split), 0);
    EXPECT_GT(CountPixels(blue, split, 400), 100);
    EXPECT_EQ(CountPixels(red, split, 400), 0);
}

TEST_F(FontTextTest, PlayerTextIsShownAsTypedByDefault) {
    ui::Text* text = MakeText("<color=#FF0000>Bob</color>");
    EXPECT_FALSE(text->richText);
    auto red = [](Uint8 r, Uint8 g, Uint8 b) { return r > 150 && g < 60 && b < 60; };
    EXPECT_EQ(CountPixels(red), 0);
    const float literal = text->PreferredSize().x;
    text->richText = true;
    // With markup on, 3 of the 26 typed characters are left to lay out, so a third of the literal
    // width is a loose bound.
    EXPECT_LT(text->PreferredSize().x * 3, literal);
}

TEST_F(FontTextTest, AlignmentMovesTheInkAcrossTheRect) {
    ui::Text* text = MakeText("II");
    text->alignment = ui::TextAnchor::MiddleLeft;
    const float left = InkCentre();
    text->alignment = ui::TextAnchor::MiddleCenter;
    const float centre = InkCentre();
    text->alignment = ui::TextAnchor::MiddleRight;
    const float right = InkCentre();
    EXPECT_LT(left, 40.f);
    EXPECT_NEAR(centre, 200.f, 10.f);
    EXPECT_GT(right, 360.f);
}

TEST_F(FontTextTest, LinesBreakAtSpacesBetweenHanziAndInsideOverlongWords) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"one two three", 1000, 1},
        {"one two three", 130, 3},        // a word a line; the spaces hang
        {"one\ntwo", 1000, 2},
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6", 90, 2},  // 中文字符: two a line
        {"abcdefghijklmnop", 100, 4},    // no break in it, so it breaks where it overflows
    };
    ui::Text* text = MakeText("");
    // Measuring a single letter gives the line height without fixing a font metric in the test;
    // the loop then replaces the text.
    const float oneLine = [&] {
        text->text = "x";
        return text->PreferredSize().y;
    }();
    for (const Case& c : cases) {
        text->text = c.text;
        const Vector2 size = text->PreferredSize(c.width);
        // Height stands in for the line count: three lines must measure three times oneLine,
        // within half a pixel.
        EXPECT_NEAR(size.y, oneLine * static_cast<float>(c.lines), 0.5f) << c.text;
        EXPECT_LE(size.x, c.width) << c.text;
    }
    text->text = "one two three";
    text->wrap = false;
    // With wrapping off, the limit of 50 must not add lines, although the phrase is wider than
    // that.
    EXPECT_NEAR(text->PreferredSize(50).y, oneLine, 0.5f);
}

TEST_F(FontTextTest, SizeTagsGrowTheirLineAndBreakTagsStartOne) {
    ui::Text* text = MakeText("x");
    text->richText = true;
    text->fontSize = 20;
    const Vector2 plain = text->PreferredSize();
    text->text = "<size=40>x</size>";
    const Vector2 big = text->PreferredSize();
    // The tag gives an absolute size, so 40 against the text's own 20 doubles the line; the slack
    // of a fifth allows for font metrics that do not scale exactly.
    EXPECT_NEAR(big.y, plain.y * 2, plain.y * 0.2f);
    EXPECT_GT(big.x, plain.x * 1.5f);
    text->text = "x<br>x";
    EXPECT_NEAR(text->PreferredSize().y, plain.y * 2, 0.5f);
    // A large first line pushes the second down, and both lines are drawn.
    text->text = "<size=40>H</size><br>H";
    // Each line takes the height of its own largest character, so the total is one big line plus
    // one plain line.
    EXPECT_NEAR(text->PreferredSize().y, big.y + plain.y, 0.5f);
    const int small = [&] {
        text->text = "H<br>H";
        return CountPixels(Lit);
    }();
    text->text = "<size=40>H</size><br>H";
    // Doubling a letter's size gives it about four times the ink. Two small letters count as 2
    // parts and the mixed pair as 4 + 1 = 5, a ratio near 2.5, so the bound of 2 fails if either
    // line goes undrawn or the large one stays small.
    EXPECT_GT(CountPixels(Lit), small * 2);
}

TEST_F(FontTextTest, AScaledTextMeasuresAsItDidAndDrawsLarger) {
    ui::Text* text = MakeText("Hello", {0, 0, 200, 50});
    text->fontSize = 20;
    const Vector2 size = text->PreferredSize();
    const int small = CountPixels(Lit);
    text->transform().localScale = {2, 2, 1};
    // The preferred size is in the text's own units, before the transform, so scaling must leave
    // it exactly equal.
    EXPECT_EQ(text->PreferredSize(), size);
    // Twice the width and twice the height give about four times the lit pixels; 3 leaves room for
    // edge pixels that scale differently.
    EXPECT_GT(CountPixels(Lit), small * 3);
}

}  // namespace
}  // namespace engine::text
