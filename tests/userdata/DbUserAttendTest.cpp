/*
 * Checks two attendance records that move on when HandleDayDiff is given a time: the monthly
 * calendar and the timed event. Each keeps its state in row 0 of a shared list, so a test first
 * puts in a new or saved row with Set and then passes in the times itself. The monthly record
 * compares the time with its stored date, while the event record looks for an event running at
 * that time and decides whether a reward can be claimed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UserDataTest.h"
#include "data/DbAttendEvent.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserEventAttend.h"

namespace {

using Data::DbUserAttend;
using Data::DbUserEventAttend;
using platform::DateTime;
using UserDataTest::Utc;

// Looks the row up on each call, so it stays right after a Set has replaced the list.
DbUserAttend& Attend() { return *DbUserAttend::Get(0); }

// A player who claimed days 1 and 2 of month `month`, last handled on `today`.
void SavedAttendance(int month, int today, int year) {
    DbUserAttend::Rows saved;
    saved.push_back(std::make_unique<DbUserAttend>(0, month, std::vector<int>{1, 2}));
    DbUserAttend().Set(std::move(saved));
    // Written after Set because the constructor call above takes only the id, the month and the
    // claimed days.
    Attend().Today.SetValue(today);
    Attend().Year = year;
}

TEST(DbUserAttend, NewPlayerTakesUpTheMonthAtTheFirstCheck) {
    DbUserAttend().Set(std::nullopt);
    EXPECT_EQ(Attend().CurrentMonth.Value(), 0);
    EXPECT_TRUE(Attend().Rewarded.Value().empty());
    EXPECT_EQ(Attend().Today.Value(), 0);

    // The stored month and day are 0, which match no date, so the check takes over 15 June 2024.
    // The day count of 0 does not hold it back, unlike in the event record.
    Attend().HandleDayDiff(Utc(2024, 6, 15, 10), 0);
    EXPECT_EQ(Attend().CurrentMonth.Value(), 6);
    EXPECT_EQ(Attend().Today.Value(), 15);
    EXPECT_EQ(Attend().Year, 2024);
}

TEST(DbUserAttend, MonthAndYearRollovers) {
    struct Case {
        const char* what;
        int month, today, year;
        DateTime now;
        bool cleared;
        int wantYear;
    };
    // The claims go by the month number: 5 against 6 clears days 1 and 2, while 6 against 6 keeps
    // them.
    const Case cases[] = {
        {"the 31st to the 1st", 5, 31, 2024, Utc(2024, 6, 1), true, 2024},
        {"a later day of the month", 6, 1, 2024, Utc(2024, 6, 30, 23, 59), false, 2024},
        {"the new year", 12, 31, 2024, Utc(2025, 1, 1), true, 2025},
        {"exactly twelve months later: the month number matches", 6, 10, 2024, Utc(2025, 6, 3), false, 2025},
        {"a new month on the stored day of the month keeps the year", 12, 15, 2024, Utc(2025, 1, 15), true, 2024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedAttendance(c.month, c.today, c.year);
        Attend().HandleDayDiff(c.now, 0);
        EXPECT_EQ(Attend().Rewarded.Value().empty(), c.cleared);
        EXPECT_EQ(Attend().CurrentMonth.Value(), c.now.Month());
        EXPECT_EQ(Attend().Today.Value(), c.now.Day());
        EXPECT_EQ(Attend().Year, c.wantYear);
    }
}

TEST(DbUserAttend, ClearingTheMonthAnnouncesOnlyTheMonth) {
    SavedAttendance(5, 31, 2024);
    // The address is kept to show that the same vector is emptied in place. Its own event stays
    // silent, so a listener has to watch CurrentMonth to learn that the claims are gone.
    const std::vector<int>* list = &Attend().Rewarded.Value();
    UserDataTest::WriteCounter rewarded(Attend().Rewarded.ValueChanged);
    UserDataTest::WriteCounter month(Attend().CurrentMonth.ValueChanged);
    Attend().HandleDayDiff(Utc(2024, 6, 1), 0);
    EXPECT_EQ(rewarded.count(), 0);
    EXPECT_EQ(month.count(), 1);
    EXPECT_EQ(&Attend().Rewarded.Value(), list);
}

// The start is text without leading zeros, such as 2024.6.1, and counts from midnight of that day.
Data::DbAttendEvent Event(int id, const char* start, int days) {
    Data::DbAttendEvent row;
    row.Id = id;
    row.StartDate = start;
    row.Duration = days;
    row.RewardIds = {1, 2, 3, 4, 5, 6, 7};
    return row;
}

class DbUserEventAttendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Event 5 runs from 1 June through 8 June at midnight, event 6 from 20 June for 7 days.
        UserDataTest::LoadTable<Data::DbAttendEvent>({Event(5, "2024.6.1", 7), Event(6, "2024.6.20", 7)});
        DbUserEventAttend().Set(std::nullopt);
    }

    static DbUserEventAttend& Row() { return *DbUserEventAttend::Get(0); }

    // What the claim rule does on a claim.
    static void Claim(DateTime now) {
        Row().LastRewardedDate = now;
        Row().RewardedCount.SetValue(Row().RewardedCount.Value() + 1);
        Row().CanRewarded.SetValue(false);
    }
};

TEST_F(DbUserEventAttendTest, NewPlayerHasNoEventUntilTheFirstCheck) {
    EXPECT_EQ(Row().CurrentId.Value(), 0);
    EXPECT_EQ(Row().RewardedCount.Value(), 0);
    EXPECT_EQ(Row().LastRewardedDate, DateTime());
    EXPECT_FALSE(Row().CanRewarded.Value());
    // The check right after creation, with a day count of 1, takes up the running event at once.
    Row().HandleDayDiff(Utc(2024, 6, 3, 9), 1);
    EXPECT_EQ(Row().CurrentId.Value(), 5);
    EXPECT_TRUE(Row().CanRewarded.Value());
}

TEST_F(DbUserEventAttendTest, TheWindowIncludesBothEnds) {
    struct Case {
        DateTime now;
        int event;
    };
    // Midnight on 1 June and on 8 June both give event 5, while one second before the first or
    // after the second gives none. Event 6 ends the same way: 20 June plus 7 days is 27 June, and
    // its midnight still counts.
    for (const Case& c : {Case{Utc(2024, 5, 31, 23, 59, 59), 0}, Case{Utc(2024, 6, 1), 5},
                          Case{Utc(2024, 6, 8), 5}, Case{Utc(2024, 6, 8, 0, 0, 1), 0}, Case{Utc(2024, 6, 27), 6}}) {
        // Starts each case with a new player, so an event taken up in the case before cannot carry
        // over.
        SetUp();
        Row().HandleDayDiff(c.now, 1);
        EXPECT_EQ(Row().CurrentId.Value(), c.event) << c.now.ToIsoString();
        EXPECT_EQ(Row().CanRewarded.Value(), c.event != 0) << c.now.ToIsoString();
    }
}

TEST_F(DbUserEventAttendTest, OneClaimADayUpToSevenDays) {
    DateTime day = Utc(2024, 6, 1, 9);
    Row().HandleDayDiff(day, 1);
    for (int claimed = 1; claimed <= 7; ++claimed) {
        ASSERT_TRUE(Row().CanRewarded.Value()) << claimed;
        Claim(day);
        // Fourteen hours after 9:00 is 23:00 on the same day, so the claim still holds. The full
        // day added next leads to 9:00 tomorrow, when the next reward opens.
        Row().HandleDayDiff(day + platform::TimeSpan(0, 14, 0, 0), 1);
        EXPECT_FALSE(Row().CanRewarded.Value()) << "claimed today";
        day = day + platform::TimeSpan(1, 0, 0, 0);
        // No check follows the seventh claim, because day is then 8 June at 9:00, after the
        // event's end, and the row would be cleared. The check below uses midnight of 8 June,
        // which is still inside.
        if (claimed < 7) Row().HandleDayDiff(day, 1);
    }
    Row().HandleDayDiff(Utc(2024, 6, 8, 0), 3);
    EXPECT_EQ(Row().RewardedCount.Value(), 7);
    EXPECT_FALSE(Row().CanRewarded.Value()) << "all seven days taken";
}

TEST_F(DbUserEventAttendTest, ADayCountOfZeroIsOnlyLookedAtWhenForced) {
    // Event 5 is running on this date, but a count of 0 makes the plain check leave the row alone;
    // the forced one looks at the date all the same.
    Row().HandleDayDiff(Utc(2024, 6, 2), 0);
    EXPECT_EQ(Row().CurrentId.Value(), 0);
    Row().ForceHandleDayDiff(Utc(2024, 6, 2), 0);
    EXPECT_EQ(Row().CurrentId.Value(), 5);
    EXPECT_TRUE(Row().CanRewarded.Value());
}

TEST_F(DbUserEventAttendTest, AnEndedEventIsCleared) {
    Row().HandleDayDiff(Utc(2024, 6, 2), 1);
    Claim(Utc(2024, 6, 2));
    // 21 June lies in event 6, so one check swaps 5 for 6 and drops the claim made on 2 June.
    Row().HandleDayDiff(Utc(2024, 6, 21), 1);
    EXPECT_EQ(Row().CurrentId.Value(), 6) << "the next event starts over";
    EXPECT_EQ(Row().RewardedCount.Value(), 0);
    EXPECT_EQ(Row().LastRewardedDate, DateTime());

    Claim(Utc(2024, 6, 21));
    // Event 6 ended on 27 June and no other is running, so the id returns to 0 along with the
    // count and the date.
    Row().HandleDayDiff(Utc(2024, 7, 1), 1);
    EXPECT_EQ(Row().CurrentId.Value(), 0);
    EXPECT_EQ(Row().RewardedCount.Value(), 0);
    EXPECT_EQ(Row().LastRewardedDate, DateTime());
    EXPECT_FALSE(Row().CanRewarded.Value());

    // Attached after the clearing, so it would only count a needless change to an id that is
    // already 0.
    UserDataTest::WriteCounter idWrites(Row().CurrentId.ValueChanged);
    Row().HandleDayDiff(Utc(2024, 7, 2), 1);
    EXPECT_EQ(idWrites.count(), 0) << "nothing recorded, nothing runs: no change";
}

}  // namespace
