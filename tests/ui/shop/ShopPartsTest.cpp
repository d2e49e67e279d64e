/*
 * Checks three static helpers of ShopParts on literal inputs: how many seconds pass before a
 * countdown is refreshed, how a span reads as a clock, and how a price reads. The tests share no
 * fixture or state, so each can run alone.
 */
#include <gtest/gtest.h>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "ui/shop/shop/ShopParts.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;
using UIs::ShopParts;

TEST(ShopPartsTest, ACountdownRefreshesAtTheNextFullHourWithinItsLastDayElseAtTheNextMidnight) {
    const DateTime now(2024, 5, 6, 9, 40, 30, 0, platform::DateTimeKind::Utc);
    struct Case {
        TimeSpan left;
        double seconds;
    };
    // Each expected value is one second more than the distance to the boundary, e.g. 19 * 60 + 30
    // + 1 = 1171, so the refresh falls just past the hour. Exactly one day left still waits for
    // midnight.
    const Case cases[] = {
        // 26 hours left: the next 00:00 is 14 h 19 min 30 s away.
        {TimeSpan(1, 2, 0, 0), 14 * 3600 + 19 * 60 + 30 + 1},
        {TimeSpan(1, 0, 0, 0), 14 * 3600 + 19 * 60 + 30 + 1},
        // 5 h 20 min left: the next full hour is 19 min 30 s away.
        {TimeSpan(0, 5, 20, 0), 19 * 60 + 30 + 1},
        {TimeSpan(0, 0, 10, 0), 19 * 60 + 30 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_DOUBLE_EQ(ShopParts::SecondsToRefresh(now, now + c.left), c.seconds);
    }
}

TEST(ShopPartsTest, ACountdownClockShowsTheHoursWithinTheDaySoAWholeDayReadsZero) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days are dropped, not carried into the hours: 1 day 02:03:04 reads 02:03:04, not 26:03:04.
    const Case cases[] = {
        {TimeSpan(1, 0, 0, 0), "00:00:00"},     {TimeSpan(0, 23, 59, 59), "23:59:59"},
        {TimeSpan(0, 1, 0, 0), "01:00:00"},     {TimeSpan(0, 0, 0, 9), "00:00:09"},
        {TimeSpan(1, 2, 3, 4), "02:03:04"},     {TimeSpan(), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopParts::ClockText(c.span), c.text) << c.text;
}

TEST(ShopPartsTest, AnEmptyPriceReadsAsFree) {
    EXPECT_EQ(ShopParts::PriceText(""), "공짜");
    EXPECT_EQ(ShopParts::PriceText("₩1,200"), "₩1,200");
}

}  // namespace
