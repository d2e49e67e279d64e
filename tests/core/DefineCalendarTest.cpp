/*
 * Checks Define's calendar arithmetic on UTC dates: the days and months between two times, the
 * start of a new week, and the marker for a time not yet known. Fixed tables cover the edges, and
 * the day count is also compared with a second count, made year by year in this test. The week
 * check takes the day count as an argument, so its table test first gets it from GetDayDiff.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Define.h"

namespace {

using platform::DateTime;

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, 0, platform::DateTimeKind::Utc);
}

std::string Text(DateTime time) { return time.ToIsoString(); }

// Serves both the day and the month table; expected is negative when now lies in an earlier day or
// month than prev.
struct DiffCase {
    DateTime prev;
    DateTime now;
    int expected;
};

TEST(DefineCalendarTest, CountsCalendarDaysAcrossMonthYearAndLeapDays) {
    // Only the dates count, not the hours: 23:59 to 0:01 is one day, and 0:00 to 23:59 on the same
    // date is none. Between March 1900 and March 2000 lie 100 * 365 days plus 25 leap days, so
    // going back gives -36525.
    const std::vector<DiffCase> cases{
        {Utc(2024, 12, 31), Utc(2025, 1, 1), 1},
        {Utc(2024, 1, 1), Utc(2025, 1, 1), 366},
        {Utc(2025, 1, 1), Utc(2026, 1, 1), 365},
        {Utc(2025, 1, 2), Utc(2025, 1, 1), -1},
        {Utc(2025, 1, 1, 23, 59), Utc(2025, 1, 2, 0, 1), 1},
        {Utc(2025, 1, 1, 0, 0), Utc(2025, 1, 1, 23, 59), 0},
        {Utc(2025, 1, 31, 12), Utc(2025, 2, 1, 6), 1},
        {Utc(2024, 2, 28), Utc(2024, 3, 1), 2},
        {Utc(2023, 2, 28), Utc(2023, 3, 1), 1},
        {Utc(2024, 2, 29), Utc(2025, 2, 28), 365},
        {Utc(2020, 6, 15), Utc(2025, 6, 15), 1826},
        {Utc(2000, 3, 1), Utc(1900, 3, 1), -36525},
        {Utc(2026, 3, 2, 1), Utc(2025, 12, 31, 23), -61},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Define::GetDayDiff(c.prev, c.now), c.expected) << Text(c.prev) << " -> " << Text(c.now);
    }
}

// A century year is a leap year only when 400 divides it: 2000 is one, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Counts from 1. For 1 March 2024 it gives 59 + 1 + 1 = 61, the last 1 being the leap day.
int DayOfYear(DateTime time) {
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kBefore[time.Month() - 1] + time.Day() + (time.Month() > 2 && IsLeap(time.Year()) ? 1 : 0);
}

// The count by years: the rest of prev's year, now's day of the year and every year between.
int DaysByYears(DateTime prev, DateTime now) {
    // The steps below need prev to come first, so a reversed pair is swapped and negated. Two
    // times on the same date still give 0.
    if (now < prev) return -DaysByYears(now, prev);
    if (prev.Year() == now.Year()) return DayOfYear(now) - DayOfYear(prev);
    // 31 December 2024 to 1 January 2025 is 366 - 366 + 1 = 1, and the loop then adds nothing.
    int days = (IsLeap(prev.Year()) ? 366 : 365) - DayOfYear(prev) + DayOfYear(now);
    for (int year = prev.Year() + 1; year < now.Year(); ++year) days += IsLeap(year) ? 366 : 365;
    return days;
}

TEST(DefineCalendarTest, AgreesWithTheCountByYearsOverManyDates) {
    std::vector<DateTime> dates;
    // The step is not a whole number of days, so the hour drifts along with the date and the pairs
    // meet at different times of day.
    for (DateTime date = Utc(1996, 1, 1, 13); date < Utc(2031, 1, 1); date = date + platform::TimeSpan(23, 7, 0, 0)) {
        dates.push_back(date);
    }
    // The strides 7 and 5 thin out the pairs but still give earlier and later dates on both sides,
    // so negative counts are compared too.
    for (std::size_t i = 0; i < dates.size(); i += 7) {
        for (std::size_t j = 0; j < dates.size(); j += 5) {
            ASSERT_EQ(Define::GetDayDiff(dates[i], dates[j]), DaysByYears(dates[i], dates[j]))
                << Text(dates[i]) << " -> " << Text(dates[j]);
        }
    }
}

TEST(DefineCalendarTest, CountsCalendarMonths) {
    // Only year and month count: January 2023 to March 2025 is 2 * 12 + 2 = 26, and 1 December to
    // 31 January is still 1.
    const std::vector<DiffCase> cases{
        {Utc(2025, 1, 31), Utc(2025, 2, 1), 1},
        {Utc(2024, 12, 15), Utc(2025, 1, 15), 1},
        {Utc(2024, 12, 1), Utc(2025, 1, 31), 1},
        {Utc(2025, 3, 1), Utc(2025, 3, 31, 23, 59), 0},
        {Utc(2024, 2, 29), Utc(2024, 3, 1), 1},
        {Utc(2023, 1, 1), Utc(2025, 3, 1), 26},
        {Utc(2025, 3, 1), Utc(2024, 2, 29), -13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Define::GetMonthDiff(c.prev, c.now), c.expected) << Text(c.prev) << " -> " << Text(c.now);
    }
}

struct WeekCase {
    DateTime prev;
    DateTime now;
    // The weekday on which a new week begins.
    DayOfWeek resetDay;
    bool expected;
};

TEST(DefineCalendarTest, FindsTheStartOfANewWeek) {
    // 2025-01-06 is a Monday.
    const auto monday = DayOfWeek::Monday;
    // Six days can go either way: Monday 6 to Sunday 12 January stays in one week, while Wednesday
    // 8 to Tuesday 14 crosses Monday 13. Below seven days the count alone cannot decide, so the
    // weekdays matter.
    const std::vector<WeekCase> cases{
        {Utc(2025, 1, 5), Utc(2025, 1, 6), monday, true},             // Sunday to Monday
        {Utc(2025, 1, 5, 23, 59), Utc(2025, 1, 6, 0, 1), monday, true},
        {Utc(2025, 1, 6), Utc(2025, 1, 12), monday, false},           // Monday to the Sunday after
        {Utc(2025, 1, 4), Utc(2025, 1, 6), monday, true},             // Saturday to Monday
        {Utc(2025, 1, 6), Utc(2025, 1, 6, 23, 0), monday, false},
        {Utc(2025, 1, 6), Utc(2025, 1, 13), monday, true},            // seven days, same weekday
        {Utc(2025, 1, 8), Utc(2025, 1, 14), monday, true},            // Wednesday to Tuesday
        {Utc(2024, 12, 31), Utc(2025, 1, 1), monday, false},          // a new year in the same week
        {Utc(2024, 12, 29), Utc(2024, 12, 30), monday, true},
        {Utc(2024, 2, 29), Utc(2024, 3, 3), monday, false},           // Thursday to Sunday over the leap day
        {Utc(2024, 2, 29), Utc(2024, 3, 4), monday, true},
        {Utc(2025, 1, 4), Utc(2025, 1, 5), DayOfWeek::Sunday, true},  // Saturday to Sunday
        {Utc(2025, 1, 5), Utc(2025, 1, 11), DayOfWeek::Sunday, false},
        // A clock set back is never a new week, within the week or across its start.
        {Utc(2025, 1, 7), Utc(2025, 1, 6), monday, false},
        {Utc(2025, 1, 13), Utc(2025, 1, 12), monday, false},
        {Utc(2025, 2, 20), Utc(2025, 1, 6), monday, false},
    };
    for (const auto& c : cases) {
        const int dayDiff = Define::GetDayDiff(c.prev, c.now);
        EXPECT_EQ(Define::IsWeekDiff(c.prev, c.now, dayDiff, c.resetDay), c.expected)
            << Text(c.prev) << " -> " << Text(c.now) << " reset " << static_cast<int>(c.resetDay);
    }
}

TEST(DefineCalendarTest, CountsAWeekWheneverMoreThanSixDaysPassed) {
    for (int weekday = 0; weekday < 7; ++weekday) {
        const DateTime prev = Utc(2025, 1, 6 + weekday);
        // Both times are the same, so only the 7 handed in can make the answer true.
        EXPECT_TRUE(Define::IsWeekDiff(prev, prev, 7, DayOfWeek::Monday)) << weekday;
    }
}

TEST(DefineCalendarTest, MarksTheTimeNotYetKnown) {
    const DateTime notKnown = Define::NotKnownTime();
    EXPECT_EQ(notKnown.ToIsoString(), "1945-08-15T00:00:00Z");
    EXPECT_TRUE(Define::IsNotKnown(notKnown));
    // Any hour of that date is the marker, but the same day in another year is not.
    EXPECT_TRUE(Define::IsNotKnown(Utc(1945, 8, 15, 23, 59)));
    EXPECT_FALSE(Define::IsNotKnown(Utc(1945, 8, 16)));
    EXPECT_FALSE(Define::IsNotKnown(Utc(2025, 8, 15)));
}

}  // namespace
