/*
 * Checks the player's quest rows: the list of cycle quests and the single row that tracks progress
 * along the guide and main quests. Each test first loads design tables, then calls Set with saved
 * rows or with nullopt for a new player, and then reads rows back through Get. The tables have to
 * come first, because Set creates rows for designed quests the save lacks. Goals are looked up in
 * the design when asked for, so swapping a table afterwards changes the answers of existing rows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "UserDataTest.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/DbUserQuest.h"

namespace {

using Data::DbUserMainQuest;
using Data::DbUserQuest;
using Data::QuestCycleType;
using Data::QuestType;

// Fields not set here keep the defaults of DbQuest.
Data::DbQuest Quest(int id, QuestCycleType cycle, int goal, QuestType toDo) {
    Data::DbQuest row;
    row.Id = id;
    row.Cycle = cycle;
    row.Goal = goal;
    row.ToDo = toDo;
    return row;
}

// Naming the row type here lets a test pass an empty list, from which a template could not deduce
// it. The load replaces the earlier table.
void LoadQuests(std::vector<Data::DbQuest> rows) { UserDataTest::LoadTable(rows); }

// Ids come in the order ForEach visits the rows, so tests can check order as well as content.
std::vector<int> QuestIds() {
    std::vector<int> ids;
    DbUserQuest::ForEach([&](DbUserQuest& row) { ids.push_back(row.Id()); });
    return ids;
}

// The ids are deliberately out of numeric order; a list sorted by id would give 1, 2, 3 and fail.
TEST(DbUserQuest, NewPlayerHasEveryQuestInTableOrder) {
    LoadQuests({Quest(3, QuestCycleType::Weekly, 5, QuestType::BossKillCount),
                Quest(1, QuestCycleType::Daily, 10, QuestType::MonsterKillCount),
                Quest(2, QuestCycleType::Repeat, 1, QuestType::AdWatch)});
    DbUserQuest().Set(std::nullopt);
    EXPECT_EQ(QuestIds(), (std::vector<int>{3, 1, 2}));
    const DbUserQuest& quest = *DbUserQuest::Get(1);
    EXPECT_EQ(quest.Count.Value(), 0);
    EXPECT_FALSE(quest.IsRewarded.Value());
    EXPECT_EQ(quest.ToDo, QuestType::MonsterKillCount);
    EXPECT_EQ(quest.Meta()->Goal, 10);
}

TEST(DbUserQuest, AQuestNewToTheDesignJoinsTheSavedOnes) {
    LoadQuests({Quest(1, QuestCycleType::Daily, 10, QuestType::MonsterKillCount),
                Quest(2, QuestCycleType::Weekly, 3, QuestType::AdWatch),
                Quest(4, QuestCycleType::Repeat, 8, QuestType::UseSkill)});
    DbUserQuest::Rows saved;
    // The arguments are id, count, claimed flag and quest type.
    saved.push_back(std::make_unique<DbUserQuest>(2, 3, true, QuestType::AdWatch));
    saved.push_back(std::make_unique<DbUserQuest>(1, 7, false, QuestType::MonsterKillCount));
    DbUserQuest().Set(std::move(saved));

    EXPECT_EQ(QuestIds(), (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(DbUserQuest::Get(1)->Count.Value(), 7);
    EXPECT_EQ(DbUserQuest::Get(2)->Count.Value(), 3);
    EXPECT_TRUE(DbUserQuest::Get(2)->IsRewarded.Value());
    EXPECT_EQ(DbUserQuest::Get(4)->Count.Value(), 0);
    EXPECT_EQ(DbUserQuest::Get(4)->ToDo, QuestType::UseSkill);
}

// With goal 10, a count of 9 is too low and 10 is enough. Once claimed, even 500 does not reopen
// the reward.
TEST(DbUserQuest, CanRewardedNeedsTheGoalAndNoClaim) {
    LoadQuests({Quest(1, QuestCycleType::Daily, 10, QuestType::MonsterKillCount)});
    DbUserQuest().Set(std::nullopt);
    DbUserQuest& quest = *DbUserQuest::Get(1);
    quest.Count.SetValue(9);
    EXPECT_FALSE(quest.CanRewarded());
    quest.Count.SetValue(10);
    EXPECT_TRUE(quest.CanRewarded());
    quest.IsRewarded.SetValue(true);
    quest.Count.SetValue(500);
    EXPECT_FALSE(quest.CanRewarded());

    // A quest the design no longer has is never claimable.
    LoadQuests({});
    // Just the design table was replaced, so the player's row still exists and the reference stays
    // usable. Its goal can no longer be found, and that counts as not claimable.
    EXPECT_FALSE(quest.CanRewarded());
}

// Each table holds one quest, and their goals (3 and 10) and types differ, so a result shows which
// of the two tables was used.
class DbUserMainQuestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Data::DbGuideQuest guide;
        guide.Id = Data::DbGuideQuest::kFirstId;
        guide.ToDo = QuestType::LevelUp;
        guide.Goal = 3;
        guide.EffectId = 42;
        guide.GoTo = Data::DbGuideQuest::kNextGuide;
        UserDataTest::LoadTable<Data::DbGuideQuest>({guide});

        Data::DbMainQuest main;
        main.Id = Data::DbMainQuest::kFirstId;
        main.ToDo = QuestType::MonsterKillCount;
        main.Goal = 10;
        main.IncreasingGoal = 5;
        UserDataTest::LoadTable<Data::DbMainQuest>({main});
    }

    // The progress is one row under id 0. Set has to run before this, since the pointer is not
    // checked.
    static DbUserMainQuest& Row() { return *DbUserMainQuest::Get(0); }
};

// A new player is on the guide, so goal, type and effect come from the guide table. A count of 0
// is short of goal 3, and exactly 3 is enough.
TEST_F(DbUserMainQuestTest, NewPlayerStartsOnTheFirstGuideQuest) {
    DbUserMainQuest().Set(std::nullopt);
    EXPECT_EQ(Row().QuestId.Value(), 10001);
    EXPECT_TRUE(Row().IsOnGuide.Value());
    EXPECT_EQ(Row().DoCount.Value(), 0);
    EXPECT_EQ(Row().LoopCount.Value(), 0);
    EXPECT_EQ(Row().GuideEffect(), 42);
    EXPECT_EQ(Row().Goal(), 3);
    EXPECT_EQ(Row().ToDo(), QuestType::LevelUp);
    EXPECT_FALSE(Row().CanRewarded());
    Row().DoCount.SetValue(3);
    EXPECT_TRUE(Row().CanRewarded());
}

// The goal is Goal plus IncreasingGoal times the loop: 10, 15, then 20. A count of 19 meets the
// first two and misses the third. Off the guide, the effect is -1.
TEST_F(DbUserMainQuestTest, AMainQuestGoalGrowsWithEachLoop) {
    struct Case {
        int loop, goal;
    };
    for (const Case& c : {Case{0, 10}, Case{1, 15}, Case{2, 20}}) {
        DbUserMainQuest::Rows saved;
        // After the row id come the quest id, the on-guide flag, the count done and the loop
        // count.
        saved.push_back(std::make_unique<DbUserMainQuest>(0, 11001, false, 19, c.loop));
        DbUserMainQuest().Set(std::move(saved));
        EXPECT_EQ(Row().Goal(), c.goal) << c.loop;
        EXPECT_EQ(Row().CanRewarded(), 19 >= c.goal) << c.loop;
        EXPECT_EQ(Row().ToDo(), QuestType::MonsterKillCount);
        EXPECT_EQ(Row().GuideEffect(), -1);
    }
}

// A missing quest must raise an error instead of yielding goal 0, which a count of 0 would already
// meet and so offer a reward. MainMeta reports the same gap as null, and GuideEffect still answers
// -1.
TEST_F(DbUserMainQuestTest, AQuestIdTheTableLacksHasNoGoal) {
    DbUserMainQuest::Rows saved;
    saved.push_back(std::make_unique<DbUserMainQuest>(0, 99999, false, 0, 0));
    DbUserMainQuest().Set(std::move(saved));
    EXPECT_EQ(Row().MainMeta(), nullptr);
    EXPECT_THROW(Row().Goal(), std::runtime_error);
    EXPECT_THROW(Row().CanRewarded(), std::runtime_error);
    EXPECT_EQ(Row().GuideEffect(), -1);
}

}  // namespace
