/*
 * Checks the two texts an ad buff item makes from a number of seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/shop/UI_AdBuff_Item.h"

namespace {

using UIs::UI_AdBuff_Item;

TEST(UI_AdBuff_ItemTest, TheDurationShowsWholeMinutesAndTheCountdownMinutesWithTwoDigitSeconds) {
    struct Case {
        int seconds;
        const char* duration;
        const char* timeLeft;
    };
    // Both texts round down: 1799 s is 29 * 60 + 59, giving 29m and 29:59. The minutes carry no
    // leading zero, the seconds do.
    const Case cases[] = {
        {1800, "30m", "30:00"}, {1799, "29m", "29:59"}, {90, "1m", "1:30"},
        {61, "1m", "1:01"},     {59, "0m", "0:59"},     {1, "0m", "0:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UI_AdBuff_Item::DurationText(c.seconds), c.duration);
        EXPECT_EQ(UI_AdBuff_Item::TimeLeftText(c.seconds), c.timeLeft);
    }
}

}  // namespace
