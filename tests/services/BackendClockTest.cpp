/*
 * Checks a clock that takes a service's time through Set and moves on by the fractions of a second
 * passed to Step. The fractions add up until they exceed one second, and then Now advances by one
 * whole second and the rest is kept. A time on the mark's date counts as not known and stands
 * still.
 */
#include <gtest/gtest.h>

#include "services/BackendClock.h"

namespace {

using Managers::BackendClock;
using platform::DateTime;
using platform::DateTimeKind;

DateTime Utc(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
    return DateTime(year, month, day, hour, minute, second, millisecond, DateTimeKind::Utc);
}

TEST(BackendClockTest, UntilTheFirstReadItShowsTheMarkAndStandsStill) {
    BackendClock clock;
    EXPECT_EQ(clock.Now(), Utc(1945, 8, 15, 0, 0, 0));
    EXPECT_FALSE(clock.IsKnown());
    // These steps add up to 4 seconds, which would show if the clock were running.
    for (int step = 0; step < 200; ++step) clock.Step(0.02);
    EXPECT_EQ(clock.Now(), Utc(1945, 8, 15, 0, 0, 0));
    // A service answering with that date would be read as not known either.
    clock.Set(Utc(1945, 8, 15, 23, 0, 0));
    clock.Step(2.0);
    EXPECT_EQ(clock.Now(), Utc(1945, 8, 15, 23, 0, 0));
}

TEST(BackendClockTest, TheFirstSecondComesOnThe51stStepOfFiftiethsAndOneSecondAtMostAStep) {
    BackendClock clock;
    const DateTime start = Utc(2024, 3, 1, 12, 0, 0);
    clock.Set(start);
    for (int step = 1; step <= 50; ++step) clock.Step(0.02f);
    EXPECT_EQ(clock.Now(), start) << "1.00 s is not more than a second";
    clock.Step(0.02f);
    EXPECT_EQ(clock.Now(), Utc(2024, 3, 1, 12, 0, 1));
    // 0.02 s is left over: 50 more steps bring the next second.
    for (int step = 1; step <= 49; ++step) clock.Step(0.02f);
    EXPECT_EQ(clock.Now(), Utc(2024, 3, 1, 12, 0, 1));
    clock.Step(0.02f);
    EXPECT_EQ(clock.Now(), Utc(2024, 3, 1, 12, 0, 2));
    // A long stall still adds one second only.
    clock.Step(5.0);
    EXPECT_EQ(clock.Now(), Utc(2024, 3, 1, 12, 0, 3));
}

TEST(BackendClockTest, AReadStartsTheFractionAgainAndTheDayTurnsOnTheServersCalendar) {
    BackendClock clock;
    clock.Set(Utc(2024, 1, 31, 23, 59, 59, 999));
    // These 0.60 s would, if kept, turn the day on the 21st step after the second read, at 1.02 s.
    for (int step = 1; step <= 30; ++step) clock.Step(0.02);
    clock.Set(Utc(2024, 1, 31, 23, 59, 59, 999));
    for (int step = 1; step <= 50; ++step) clock.Step(0.02);
    EXPECT_EQ(clock.Now().Day(), 31) << "the steps before the read do not count";
    clock.Step(0.02);
    // Only the whole second is added, so the 999 milliseconds of the reading stay.
    EXPECT_EQ(clock.Now(), Utc(2024, 2, 1, 0, 0, 0, 999));
}

}  // namespace
