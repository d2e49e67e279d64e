/*
 * Checks the ranking screens' text and parsing rules through direct calls, with no popup and no
 * frames. Packed scores are decoded and shortened with units, extra data is split into the fields
 * of an entry, and stat values and names are turned into the text a player reads. The cases sit
 * mostly at the limits of each rule, such as malformed parts, negative scores and lengths just
 * past a line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Define.h"
#include "ui/world/ranking/RankingItem.h"
#include "ui/world/ranking/UI_PlayerInfo.h"
#include "ui/world/ranking/UI_Ranking_Item.h"

namespace {

using UIs::RankingItem;
using UIs::UI_PlayerInfo;
using UIs::UI_Ranking_Item;

TEST(RankingTextsTest, PackedScoresShowTheirValueInTheUnitFormat) {
    struct Case {
        std::int32_t packed;
        std::string value;
        std::string shown;
    };
    // The millions digit is kept apart from the six below it: 7'123'456 splits into 7 and 123456
    // and gives 123456 x 100 = 12345600, while 4'099'999 gives its lower digits unchanged.
    // Negative input gives 0. The unit format cuts digits instead of rounding, so 99999 reads
    // 99.99K and not 100K.
    const std::vector<Case> cases{
        {4'099'999, "99999", "99.99K"}, {7'123'456, "12345600", "12.34M"}, {0, "0", "0"},
        {-1, "0", "0"},                 {-7'123'456, "0", "0"},            {5'000'000, "0", "0"},
        {1'000'042, "42", "42"},
    };
    for (const Case& c : cases) {
        const platform::BigInteger value = UI_Ranking_Item::Decode(c.packed);
        EXPECT_EQ(value.ToString(), c.value) << c.packed;
        EXPECT_EQ(Define::AddUnit(value, 3, 2), c.shown) << c.packed;
    }
}

TEST(RankingTextsTest, ExtraDataFillsAnEntryAndMalformedPartsReadAsNothing) {
    struct Case {
        std::string extraData;
        RankingItem expected;
    };
    auto item = [](std::int32_t level, std::int32_t title, std::int32_t profile, std::string country) {
        RankingItem entry;
        entry.Set(level, title, profile, std::move(country));
        return entry;
    };
    // The parts are level, title, profile and country. A number must be valid as a whole, so "3x"
    // gives 0 and not 3, and a value too large for 32 bits gives 0 as well. Parts after the fourth
    // are ignored, absent ones stay 0 or empty, and a negative level is kept.
    const std::vector<Case> cases{
        {"57|3|2|KR", item(57, 3, 2, "KR")},
        {"57|0|1|", item(57, 0, 1, "")},
        {"12||4|US", item(12, 0, 4, "US")},
        {"9", item(9, 0, 0, "")},
        {"", item(0, 0, 0, "")},
        {"abc|3x|99999999999|JP|extra", item(0, 0, 0, "JP")},
        {"-4|1|1|GB", item(-4, 1, 1, "GB")},
    };
    for (const Case& c : cases) {
        RankingItem entry;
        entry.ReadExtraData(c.extraData);
        EXPECT_EQ(entry.level, c.expected.level) << c.extraData;
        EXPECT_EQ(entry.title, c.expected.title) << c.extraData;
        EXPECT_EQ(entry.profile, c.expected.profile) << c.extraData;
        EXPECT_EQ(entry.countryCode, c.expected.countryCode) << c.extraData;
    }
}

TEST(RankingTextsTest, TheDeepCopyOfAListSharesNoEntry) {
    std::vector<UIs::RankingEntry> placeholders{std::make_shared<RankingItem>()};
    placeholders[0]->type = UIs::RankingType::Stage;
    // Entries are shared pointers, so copying the vector alone would leave both lists writing to
    // the same items.
    const std::vector<UIs::RankingEntry> shown = UIs::DeepCopy(placeholders);
    shown[0]->ReadExtraData("30|1|2|KR");
    EXPECT_EQ(shown[0]->type, UIs::RankingType::Stage);
    EXPECT_EQ(placeholders[0]->level, 0) << "a refresh starts again from empty entries";
}

TEST(RankingTextsTest, StatValuesShowSevenDigitsBelowAThousandAndUnitsAbove) {
    struct Case {
        float shown;
        bool isPercent;
        std::string text;
    };
    // Seven significant digits hide float noise: 0.70000005 reads 0.7. From 1000 on, the unit
    // format takes over and cuts, so 12345 becomes 12.34K. The last case is far beyond 64 bits and
    // stops at the largest int64.
    const std::vector<Case> cases{
        {12.5f, false, "12.5"},
        {12.5f, true, "12.5%"},
        {0.1f * 7.0f, false, "0.7"},
        {0.70000005f, true, "0.7%"},
        {999.5f, false, "999.5"},
        {0, false, "0"},
        {12345, false, "12.34K"},
        {1000, true, "1K%"},
        // Past the 32-bit range the value keeps growing instead of wrapping to a negative one.
        {5e9f, false, "5G"},
        {3e38f, false, Define::AddUnit(platform::BigInteger(std::numeric_limits<std::int64_t>::max()), 3, 2)},
    };
    for (const Case& c : cases) EXPECT_EQ(UI_PlayerInfo::StatValue(c.shown, c.isPercent), c.text) << c.shown;
}

// The break falls after exactly 35 units, not at a word boundary, and spaces around the rest are
// dropped. A name of exactly 35 stays on one line.
TEST(RankingTextsTest, StatNamesLongerThan35UnitsGoOnTwoTrimmedLines) {
    const std::string exact(35, 'a');
    EXPECT_EQ(UI_PlayerInfo::NameLines(exact), std::vector<std::string>{exact});
    EXPECT_EQ(UI_PlayerInfo::NameLines(exact + "b"), (std::vector<std::string>{exact, "b"}));
    EXPECT_EQ(UI_PlayerInfo::NameLines(exact + "   rest  "), (std::vector<std::string>{exact, "rest"}));
    // Hangul counts one unit a syllable, not three bytes.
    std::string korean;
    for (int i = 0; i < 35; ++i) korean += "가";
    EXPECT_EQ(UI_PlayerInfo::NameLines(korean), std::vector<std::string>{korean});
    EXPECT_EQ(UI_PlayerInfo::NameLines(korean + " 나"), (std::vector<std::string>{korean, "나"}));
}

}  // namespace
