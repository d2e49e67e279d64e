// The wisdom row: a new player's values and the daily rewards freed by a new day.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "EquipmentTestSupport.h"
#include "userdata/DbUserWisdom.h"

namespace {

using namespace Data;
using EquipmentTest::HookRecorder;
using platform::DateTime;
using platform::DateTimeKind;

// All times fall in one month and are UTC, so the day number alone tells which date is later.
DateTime Utc(int day, int hour, int minute, int second = 0) {
    return DateTime(2024, 3, day, hour, minute, second, 0, DateTimeKind::Utc);
}

// Both rewards start as taken, so a flag that reads false afterwards must have been freed by the
// call under test.
DbUserWisdom& Rewarded() {
    DbUserWisdom::Rows rows;
    rows.push_back(std::make_unique<DbUserWisdom>(4, 250, true, true));
    DbUserWisdom{}.Set(std::move(rows));
    return *DbUserWisdom::Get(0);
}

TEST(DbUserWisdom, NewPlayerStartsAtLevelOneWithBothRewardsOpen) {
    DbUserWisdom{}.Set(std::nullopt);
    const DbUserWisdom& row = *DbUserWisdom::Get(0);
    EXPECT_EQ(row.Level.Value(), 1);
    EXPECT_EQ(row.Exp.Value(), 0);
    EXPECT_FALSE(row.IsFreeRewarded.Value());
    EXPECT_FALSE(row.IsAdRewarded.Value());
}

TEST(DbUserWisdom, ALoadedRowIsKept) {
    const DbUserWisdom& row = Rewarded();
    EXPECT_EQ(row.Level.Value(), 4);
    EXPECT_EQ(row.Exp.Value(), 250);
    EXPECT_TRUE(row.IsFreeRewarded.Value());
}

// Calendar dates decide, not elapsed hours. From 00:00:30 on the 10th, 23:59:59 that day frees
// nothing, while midnight on the 11th does, though less than 24 hours have passed. An earlier day
// frees nothing either, yet the reset date still moves to the given time.
TEST(DbUserWisdom, RewardsOpenOnceADayHasPassed) {
    struct Case {
        DateTime now;
        bool freed;
    };
    const std::vector<Case> cases = {
        {Utc(10, 23, 59, 59), false}, {Utc(11, 0, 0, 0), true}, {Utc(12, 13, 0), true}, {Utc(9, 12, 0), false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.now.ToIsoString());
        HookRecorder hooks;
        hooks.wisdomResetDate = Utc(10, 0, 30);
        DbUserWisdom& row = Rewarded();
        row.HandleDayDiff(test.now, 0);
        EXPECT_EQ(row.IsFreeRewarded.Value(), !test.freed);
        EXPECT_EQ(row.IsAdRewarded.Value(), !test.freed);
        EXPECT_EQ(hooks.wisdomResetDate, test.now);
    }
}

// The first call moves the reset date to the 11th, so the second finds the same day and leaves the
// reward taken again in between.
TEST(DbUserWisdom, TwoSavesOnOneDayFreeTheRewardsOnce) {
    HookRecorder hooks;
    hooks.wisdomResetDate = Utc(10, 20, 0);
    DbUserWisdom& row = Rewarded();
    row.HandleDayDiff(Utc(11, 0, 1), 5);
    EXPECT_FALSE(row.IsFreeRewarded.Value());
    row.IsFreeRewarded.SetValue(true);
    row.HandleDayDiff(Utc(11, 23, 0), 5);
    EXPECT_TRUE(row.IsFreeRewarded.Value());
    EXPECT_EQ(hooks.wisdomResetDate, Utc(11, 23, 0));
}

}  // namespace
