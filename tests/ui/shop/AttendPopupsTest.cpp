#include <gtest/gtest.h>

#include <string>

#include "ui/shop/attend/UI_Attend.h"
#include "ui/shop/events/UI_Attend7Days.h"

namespace {

using UIs::UI_Attend;
using Type = Define::AttendType;

// The six grid rows, Sunday first: W weekday, E weekend, D D-day.
constexpr const char* kTypeRows[] = {"EWWWWWE", "EWDDWWE", "EWDWDWE", "EWDWDWE", "EWDDWWE", "EWWWWWE"};

TEST(UI_Attend, TheRewardKindFollowsTheGridPositionOnly) {
    for (int week = 0; week < 6; ++week) {
        for (int column = 0; column < UI_Attend::kWeekDays; ++column) {
            const char want = kTypeRows[week][column];
            const Type expected = want == 'E' ? Type::Weekend : want == 'D' ? Type::DDay : Type::Weekday;
            EXPECT_EQ(UI_Attend::GetAttendType(week, column), expected) << "row " << week << " column " << column;
        }
    }
    // The same date is a D-day in one month and a weekday in another: March 10 2026 sits in
    // row 1 on a Tuesday, April 10 2026 in row 1 on a Friday.
    EXPECT_EQ(UI_Attend::Layout(2026, 3)[9].type, Type::DDay);
    EXPECT_EQ(UI_Attend::Layout(2026, 4)[12].type, Type::Weekday);
}

struct MonthCase {
    const char* name;
    int year;
    int month;
    int firstCell;  // the cell of the 1st
    int days;
    int leadingFrom;  // the first day shown of the month before; 0 when none shows
    int trailingUpTo;  // the last day shown of the next month
};

TEST(UI_Attend, TheGridShowsTheTailOfTheMonthBeforeTheMonthAndTheStartOfTheNext) {
    const MonthCase cases[] = {
        {"a 28-day February from a Sunday", 2026, 2, 0, 28, 0, 14},
        {"a 31-day month from a Saturday", 2025, 3, 6, 31, 23, 5},
        {"January after December of the year before", 2026, 1, 4, 31, 28, 7},
        {"a leap February from a Thursday", 2024, 2, 4, 29, 28, 9},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = UI_Attend::Layout(c.year, c.month);
        for (int i = 0; i < UI_Attend::kCellCount; ++i) {
            const UI_Attend::Cell& cell = cells[static_cast<std::size_t>(i)];
            SCOPED_TRACE("cell " + std::to_string(i));
            EXPECT_EQ(cell.type, UI_Attend::GetAttendType(i / 7, i % 7));
            if (i < c.firstCell) {
                EXPECT_FALSE(cell.isThisMonth);
                EXPECT_EQ(cell.day, c.leadingFrom + i);
            } else if (i < c.firstCell + c.days) {
                EXPECT_TRUE(cell.isThisMonth);
                EXPECT_EQ(cell.day, i - c.firstCell + 1);
            } else {
                EXPECT_FALSE(cell.isThisMonth);
                EXPECT_EQ(cell.day, i - c.firstCell - c.days + 1);
            }
        }
        EXPECT_EQ(cells.back().day, c.trailingUpTo);
    }
}

}  // namespace

namespace {

using UIs::UI_Attend7Days;

TEST(UI_Attend7Days, TheTimeLeftRefreshesAtMidnightWhileADayIsLeftElseAtTheNextFullHour) {
    using platform::DateTime;
    using platform::TimeSpan;
    struct Case {
        const char* name;
        TimeSpan left;
        TimeSpan wait;
    };
    const DateTime now(2026, 1, 10, 10, 30, 15, 0, platform::DateTimeKind::Utc);
    const Case cases[] = {
        {"26 hours", TimeSpan(1, 2, 0, 0), TimeSpan(0, 13, 29, 45)},
        {"exactly a day", TimeSpan(1, 0, 0, 0), TimeSpan(0, 13, 29, 45)},
        {"5 h 20 min", TimeSpan(0, 5, 20, 0), TimeSpan(0, 0, 29, 45)},
        {"under a minute", TimeSpan(0, 0, 0, 40), TimeSpan(0, 0, 29, 45)},
    };
    for (const Case& c : cases) EXPECT_EQ(UI_Attend7Days::UntilNextChange(now, c.left), c.wait) << c.name;
    // Just before midnight, the next hour is the next day's first.
    EXPECT_EQ(UI_Attend7Days::UntilNextChange(DateTime(2026, 1, 31, 23, 59, 0, 0, platform::DateTimeKind::Utc),
                                              TimeSpan(0, 3, 0, 0)),
              TimeSpan(0, 0, 1, 0));
}

}  // namespace
