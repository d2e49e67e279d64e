/*
 * Checks the placeholder rules of FormatText, including the formats it refuses with a FormatError,
 * and the UTF-16 lengths that Utf16Units gives for UTF-8 text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "platform/FormatError.h"

namespace {

TEST(TextFormatTest, FillsPlaceholdersByIndex) {
    struct FormatCase {
        std::string format;
        std::string expected;
    };
    // Doubled braces stand for one brace and their content is plain text, so "{{0}}" gives "{0}".
    // An argument may be used twice, out of order or not at all.
    const std::vector<FormatCase> cases{
        {"{0} and {1}", "a and b"},
        {"{1} before {0}", "b before a"},
        {"{0}{0}", "aa"},
        {"none", "none"},
        {"", ""},
        {"{{0}} is {0}", "{0} is a"},
        {"}}{{", "}{"},
        {"{0}은 정의되지 않은", "a은 정의되지 않은"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::FormatText(c.format, std::string("a"), "b"), c.expected) << c.format;
    }
}

TEST(TextFormatTest, RefusesFormatsThatDoNotMatchTheArguments) {
    // With two arguments the highest index is 1. Format details such as ":N0" are refused too, as
    // is a single brace on its own.
    for (const std::string format : {"{2}", "{", "}", "{x}", "{0", "{}", "{0:N0}", "{-1}", "a } b"}) {
        EXPECT_THROW(Utils::FormatText(format, "a", "b"), platform::FormatError) << format;
    }
}

// Lengths count UTF-16 units: Hangul is one a syllable, a character past the basic plane two.
TEST(TextFormatTest, CountsUtf16Units) {
    struct UnitCase {
        std::string text;
        std::size_t units;
    };
    // A byte that is not UTF-8 counts as one unit, read as U+FFFD. That literal is split because
    // "\xFFb" would be taken as one longer hex escape.
    const std::vector<UnitCase> cases{
        {"", 0},
        {"Hero", 4},
        {"영웅", 2},
        {"Ñú9", 3},
        {"\xF0\x9F\x98\x80", 2},
        {"a\xFF"
         "b",
         3},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::Utf16Units(c.text).size(), c.units) << c.text;
    EXPECT_EQ(Utils::Utf16Units("a\xFF")[1], u'\uFFFD');
}

}  // namespace
