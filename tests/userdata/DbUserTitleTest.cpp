/*
 * Checks how title rows are built from the design table and saved progress, and how they are
 * claimed, levelled and ordered. Each test first loads its design rows, then calls Set, which
 * matches the saved rows against them, and last reads rows back by id. The owned table is shared
 * static state, so every test sets it again instead of relying on an earlier one.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "StatRulesRecorder.h"
#include "UserDataTest.h"
#include "userdata/DbUserTitle.h"

namespace {

using Data::DbUserTitle;
using Data::StatType;

// Goal is indexed by the current level: goals[0] is the count for claiming the title and goals[1]
// the count for level 2. maxLevel is given separately so that a test can set it below the number
// of goals.
Data::DbTitle Title(int id, std::vector<int> goals, int maxLevel, StatType option = StatType::Attack) {
    Data::DbTitle row;
    row.Id = id;
    row.ToDo = Data::QuestType::MonsterKillCount;
    row.Goal = std::move(goals);
    row.MaxLevel = maxLevel;
    row.Option = option;
    return row;
}

// Get is dereferenced unchecked, so the id must belong to a loaded row.
DbUserTitle& Row(int id) { return *DbUserTitle::Get(id); }

// Each entry is {id, level, count}. The order given is kept, and it decides the order of the
// loaded table.
DbUserTitle::Rows Saved(std::initializer_list<std::array<int, 3>> rows) {
    DbUserTitle::Rows saved;
    for (const auto& [id, level, count] : rows) saved.push_back(std::make_unique<DbUserTitle>(id, level, count));
    return saved;
}

std::vector<int> TitleIds() {
    std::vector<int> ids;
    DbUserTitle::ForEach([&](DbUserTitle& row) { ids.push_back(row.Id()); });
    return ids;
}

class DbUserTitleTest : public ::testing::Test {};

// The design lists title 2 before title 1 to show that fresh rows follow the table order, not the
// ids.
TEST_F(DbUserTitleTest, NewPlayerOwnsNoTitle) {
    UserDataTest::LoadTable<Data::DbTitle>({Title(2, {5}, 1), Title(1, {5}, 1)});
    DbUserTitle().Set(std::nullopt);
    EXPECT_EQ(TitleIds(), (std::vector<int>{2, 1}));
    EXPECT_EQ(Row(1).Level.Value(), 0);
    EXPECT_EQ(Row(1).DoCount.Value(), 0);
    EXPECT_FALSE(Row(1).CanHave());
}

// CanHave answers for level 0 only and CanLevelUp from level 1 on. At level 1 the next goal is 20,
// so a count of 19 fails and 20 passes. At level 3 of 3 even 1000 is not enough.
TEST_F(DbUserTitleTest, ClaimAndLevelUpFollowTheGoalsUpToMaxLevel) {
    UserDataTest::LoadTable<Data::DbTitle>({Title(1, {10, 20, 30}, 3)});
    struct Case {
        int level, count;
        bool canHave, canLevelUp;
    };
    for (const Case& c : {Case{0, 9, false, false}, Case{0, 10, true, false}, Case{1, 19, false, false},
                          Case{1, 20, false, true}, Case{2, 30, false, true}, Case{3, 30, false, false},
                          Case{3, 1000, false, false}}) {
        DbUserTitle().Set(Saved({{1, c.level, c.count}}));
        EXPECT_EQ(Row(1).CanHave(), c.canHave) << c.level << " " << c.count;
        EXPECT_EQ(Row(1).CanLevelUp(), c.canLevelUp) << c.level << " " << c.count;
    }
}

// A count of 2 meets both goals, so claiming and levelling up both go through, and each applies
// the stat once.
TEST_F(DbUserTitleTest, LevelUpReappliesTheTitleStat) {
    UserDataTest::StatRulesRecorder stats;
    const std::vector<StatType>& applied = stats.applied;
    UserDataTest::LoadTable<Data::DbTitle>({Title(1, {1, 2}, 2, StatType::BossAttackBonus)});
    DbUserTitle().Set(Saved({{1, 0, 2}}));

    Row(1).GetTitle();
    EXPECT_EQ(Row(1).Level.Value(), 1);
    Row(1).LevelUp();
    EXPECT_EQ(Row(1).Level.Value(), 2);
    EXPECT_EQ(applied, (std::vector<StatType>{StatType::BossAttackBonus, StatType::BossAttackBonus}));
}

TEST_F(DbUserTitleTest, LoginCapsLevelsAtTheDesignsMaxLevel) {
    UserDataTest::LoadTable<Data::DbTitle>({Title(1, {1, 2, 3}, 2), Title(2, {1, 2, 3}, 3), Title(3, {1}, 1)});
    DbUserTitle::Rows saved = Saved({{9, 4, 4}, {2, 3, 3}, {1, 3, 3}});
    // Index 1 is the saved row of title 2. The counter has to be attached before Set to see the
    // write made while loading; moving the rows hands over their pointers, so the watched object
    // stays the same.
    UserDataTest::WriteCounter unchanged(saved[1]->Level.ValueChanged);
    DbUserTitle().Set(std::move(saved));

    EXPECT_EQ(Row(1).Level.Value(), 2) << "the design lowered its MaxLevel";
    EXPECT_EQ(Row(2).Level.Value(), 3);
    EXPECT_EQ(unchanged.count(), 1) << "the cap writes the level even when it stays";
    EXPECT_EQ(Row(3).Level.Value(), 0) << "a title new to the design";
    EXPECT_EQ(TitleIds(), (std::vector<int>{2, 1, 3})) << "a title the design dropped is left out";
}

// Owned titles get order 0 and all others 1. Title 4 can be claimed but is not put ahead of titles
// 1 and 3.
TEST_F(DbUserTitleTest, OwnedTitlesComeFirstInTheList) {
    UserDataTest::LoadTable<Data::DbTitle>({Title(1, {5}, 1), Title(2, {5}, 1), Title(3, {5}, 1), Title(4, {5}, 1)});
    // Title 2 owned, title 4 claimable.
    DbUserTitle().Set(Saved({{1, 0, 0}, {2, 1, 5}, {3, 0, 4}, {4, 0, 5}}));
    ASSERT_TRUE(Row(4).CanHave());
    std::vector<int> orders;
    for (int id : {1, 2, 3, 4}) orders.push_back(Row(id).GetOrder());
    EXPECT_EQ(orders, (std::vector<int>{1, 0, 1, 1}));
}

}  // namespace
