// The texts the promotion and ability tabs compute themselves.
#include <gtest/gtest.h>

#include "platform/time/DateTime.h"
#include "ui/hero/character/UI_AbilityProbability.h"
#include "ui/hero/character/UI_PromotionSalary_Item.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using UIs::UI_PromotionSalary_Item;

TEST(CharacterTabTextsTest, AGradesChanceReadsAsAPercentageOfItsPerMillion) {
    // One percent is 10'000 per million, so 4'500 gives 0.45. Trailing zeros and a bare decimal
    // point are dropped: 250'000 reads "25%", not "25.00%".
    const std::pair<int, const char*> cases[] = {
        {250'000, "25%"}, {500'000, "50%"},    {15'000, "1.5%"}, {4'500, "0.45%"},
        {500, "0.05%"},   {1'000'000, "100%"}, {0, "0%"},
    };
    for (const auto& [perMillion, shown] : cases) {
        EXPECT_EQ(UIs::UI_AbilityProbability::PercentText(perMillion), shown) << perMillion;
    }
}

// The claimed salary's countdown starts one above the whole seconds left to the next midnight UTC.
TEST(CharacterTabTextsTest, TheSalaryCountdownStartsFromTheNextMidnightAndShowsNoLeadingZeros) {
    struct Case {
        DateTime now;
        int seconds;
        const char* shown;
    };
    // Fractions of a second are cut before one is added: at 23:59:30.500 there are 29.5 seconds
    // left, so 29 + 1 = 30, while at 23:59:30.000 it is 30 + 1 = 31. Midnight itself counts a full
    // day, 86'400 + 1, and the hours do not wrap at 24. In the last row 4'146 splits into 3'600 +
    // 9 * 60 + 6, shown as "1:9:6".
    const Case cases[] = {
        {DateTime(2024, 5, 6, 23, 59, 30, 0, DateTimeKind::Utc), 31, "0:0:31"},
        {DateTime(2024, 5, 6, 23, 59, 30, 500, DateTimeKind::Utc), 30, "0:0:30"},
        {DateTime(2024, 5, 6, 0, 0, 0, 0, DateTimeKind::Utc), 86'401, "24:0:1"},
        {DateTime(2024, 5, 6, 9, 0, 0, 0, DateTimeKind::Utc), 54'001, "15:0:1"},
        {DateTime(2024, 5, 6, 22, 50, 55, 0, DateTimeKind::Utc), 4'146, "1:9:6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(UI_PromotionSalary_Item::SecondsShownAt(c.now), c.seconds);
        EXPECT_EQ(UI_PromotionSalary_Item::TimeText(c.seconds), c.shown);
    }
}

}  // namespace
