/*
 * Parses tables of numeric id, tab and text from memory, and checks which lines become entries and
 * which are logged and left out. A bad line costs just itself; the entries around it stay.
 */
#include "engine/localization/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

TEST(StringTableTest, ReadsEntriesAndEscapes) {
    // Mixes what a real file may hold: a byte order mark, a comment, a blank line, both kinds of
    // line end, and a last line without one.
    const StringTable table = StringTable::Parse(
        "\xEF\xBB\xBF"
        "# comment\r\n"
        "\r\n"
        "1\tplain\r\n"
        "2\ta\\tb\\\\c\\nd\n"
        "3\t\n"
        "4\t<color=#FFD53B>{0}</color>\tend",
        "table");
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(*table.Find(1), "plain");
    EXPECT_EQ(*table.Find(2), "a\tb\\c\nd");
    EXPECT_EQ(*table.Find(3), "");
    // The first tab alone separates id from text, so a later one belongs to the text.
    EXPECT_EQ(*table.Find(4), "<color=#FFD53B>{0}</color>\tend");
    EXPECT_EQ(table.Find(5), nullptr);
}

TEST(StringTableTest, BadLinesAreLoggedWithTheirLineAndLeftOut) {
    struct Case {
        std::string line;
        const char* why;
    };
    const std::vector<Case> cases{
        {"12 no tab", "no tab"},
        {"0200019\tleading zero", "non-canonical id"},
        {"+5\tsign", "plus sign"},
        {"abc\tword", "not a number"},
        {"99999999999999999999\thuge", "out of range"},
        {"7\tbad \\q escape", "unknown escape"},
        {"8\tends in \\", "lone backslash"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const StringTable table = StringTable::Parse("1\tfirst\n" + c.line + "\n", "Strings.tsv");
        EXPECT_EQ(table.size(), 1u) << c.why;
        EXPECT_EQ(log.Count(LogLevel::Error, "Strings.tsv:2:"), 1) << c.why;
    }
}

TEST(StringTableTest, RepeatedIdKeepsTheFirstText) {
    LogCapture log;
    const StringTable table = StringTable::Parse("5\tfirst\n5\tsecond\n", "Strings.tsv");
    EXPECT_EQ(*table.Find(5), "first");
    EXPECT_EQ(log.Count(LogLevel::Error, "Strings.tsv:2:"), 1);
}

TEST(StringTableTest, MissingFileGivesNone) { EXPECT_FALSE(StringTable::Load("/nonexistent/Strings.tsv")); }

}  // namespace
}  // namespace engine
