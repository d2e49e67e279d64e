/*
 * Checks two tables that are never filled from saved data: each has a row at id 0 with fixed
 * starting values. Set with no rows creates that row, while Set with saved rows throws and changes
 * nothing. The refusal is the same for both tables, so one template checks it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/DbLoadChecker.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserPlay.h"

namespace {

using Data::DbUserBadge;
using Data::DbUserPlay;

TEST(DbUserBadge, StartsWithEveryFlagOffAndEveryListEmpty) {
    DbUserBadge().Set(std::nullopt);
    const DbUserBadge& row = *DbUserBadge::Get(0);
    for (const auto* flag : {&row.LevelPoint, &row.LevelUp, &row.Dungeon, &row.Promotion, &row.Summon, &row.Necklace,
                             &row.NecklaceGrowth, &row.InGameShop, &row.Title, &row.Book, &row.Attend}) {
        EXPECT_FALSE(flag->Value());
    }
    for (const auto* list : {&row.Stats, &row.Quests, &row.Weapons, &row.Accessories, &row.Relics, &row.Skills}) {
        EXPECT_EQ(list->Count(), 0u);
    }
}

// The kill check starts switched on while the counters, the time limit and both progress values
// start at zero.
TEST(DbUserPlay, StartsWithTheKillGoalArmedAndNoTimeLeft) {
    DbUserPlay().Set(std::nullopt);
    const DbUserPlay& row = *DbUserPlay::Get(0);
    EXPECT_TRUE(row.CheckKillCount.Value());
    EXPECT_EQ(row.KillCount.Value(), 0);
    EXPECT_EQ(row.TimeLimit.Value(), 0);
    EXPECT_EQ(row.MonsterCount.Value(), 0);
    EXPECT_TRUE(row.RedBarProgress.Value().IsZero());
    EXPECT_TRUE(row.RedBarMaxProgress.IsZero());
}

// Loading a memory-only table with rows fails, keeps the table and counts no step.
template <class Row>
void ExpectSavedRowsRefused() {
    // A fresh load comes first, and only then are the row's address and the step count read, so
    // steps counted by this load do not disturb the comparison.
    Row().Set(std::nullopt);
    const Row* before = Row::Get(0);
    const int steps = Data::DbLoadChecker::I().check();
    typename Row::Rows saved;
    saved.push_back(std::make_unique<Row>());
    try {
        Row().Set(std::move(saved));
        ADD_FAILURE() << "saved rows were taken";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "Should not be called");
    }
    // The same address shows that the old row was kept, not rebuilt with equal values.
    EXPECT_EQ(Row::Get(0), before);
    EXPECT_EQ(Data::DbLoadChecker::I().check(), steps);
}

TEST(MemoryOnlyRows, SavedRowsAreRefused) {
    ExpectSavedRowsRefused<DbUserBadge>();
    ExpectSavedRowsRefused<DbUserPlay>();
}

}  // namespace
