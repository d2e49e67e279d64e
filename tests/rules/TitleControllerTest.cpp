// Titles: quest steps carried into the titles that count their kind, capped at the goal of the
// last level, and the quests' current state taken at creation.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "data/DbTitle.h"
#include "data/TableRowsSupport.h"
#include "rules/QuestController.h"
#include "rules/TitleController.h"
#include "userdata/DbUserTitle.h"
#include "userdata/UserDataTest.h"

namespace {

using namespace Data;
using Controller::TitleController;
using DataTest::LoadRows;

// Each goal in the list belongs to one level, and the last one is also the cap of the count: {5,
// 20, 50} makes three levels with a cap of 50.
DbTitle Title(std::int32_t id, QuestType toDo, std::vector<std::int32_t> goal) {
    DbTitle row;
    row.Id = id;
    row.ToDo = toDo;
    // The size has to be read before the next line moves the list away; the other way round
    // MaxLevel would come from a moved-from vector.
    row.MaxLevel = static_cast<std::int32_t>(goal.size());
    row.Goal = std::move(goal);
    return row;
}

// Titles 1 and 2 count monster kills (caps 100 and 50), 3 boss kills, 4 the level (a state).
class TitleControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadRows(folder_,
                 std::vector{Title(1, QuestType::MonsterKillCount, {10, 100}),
                             Title(2, QuestType::MonsterKillCount, {5, 20, 50}),
                             Title(3, QuestType::BossKillCount, {3}), Title(4, QuestType::CheckLevelUp, {10, 30})});
        // Must be set before a test creates its TitleController, because creation already asks for
        // the current state of the quests.
        Controller::QuestController::neighbours = &around_;
    }
    // The pointer is static and outlasts the test, while the object it points to is a member of
    // the fixture.
    void TearDown() override { Controller::QuestController::neighbours = nullptr; }

    // Titles {id, level, count}.
    static void Load(const std::vector<std::array<std::int32_t, 3>>& titles) {
        // Replaces all titles of the player, so each call starts from exactly the rows given.
        DbUserTitle::Rows rows;
        for (const auto& [id, level, count] : titles) rows.push_back(std::make_unique<DbUserTitle>(id, level, count));
        DbUserTitle().Set(std::move(rows));
    }
    // The title has to be among those loaded, as the row is dereferenced at once.
    static std::int32_t Count(std::int32_t id) { return DbUserTitle::Get(id)->DoCount.Value(); }

    DataTest::AssetFolder folder_;
    QuestTest::FakeNeighbours around_;
};

TEST_F(TitleControllerTest, StepsAddUpToTheLastGoalAndStopAtTheTopLevel) {
    // Title 1 can take 5 more before its cap of 100. Title 2 is 10 short of its last goal of 50,
    // but its level 3 is already the top one, so it must not count on.
    Load({{1, 1, 95}, {2, 3, 40}, {3, 0, 0}, {4, 0, 0}});
    TitleController titles;
    struct Step {
        QuestType type;
        std::int32_t add;
        std::array<std::int32_t, 3> counts;  // of titles 1 to 3
    };
    const std::vector<Step> steps = {
        {QuestType::MonsterKillCount, 3, {98, 40, 0}},    // title 2 is at its top level
        {QuestType::MonsterKillCount, 10, {100, 40, 0}},  // capped at the last goal
        {QuestType::BossKillCount, 2'147'483'000, {100, 40, 3}},
        {QuestType::BossKillCount, 2'147'483'000, {100, 40, 3}},
        {QuestType::PlayTime, 5, {100, 40, 3}},
    };
    // Counts carry over from step to step: 95 + 3 = 98, then 98 + 10 is cut to 100. The two large
    // boss steps would together pass the 32-bit limit if the count were not cut to 3 after the
    // first. No title counts PlayTime, so the last step changes nothing.
    for (const Step& step : steps) {
        titles.DoQuests(step.type, step.add);
        EXPECT_EQ((std::array{Count(1), Count(2), Count(3)}), step.counts);
    }
}

TEST_F(TitleControllerTest, SetQuestsWritesTheCappedCountAndMayLowerIt) {
    Load({{1, 0, 60}, {2, 1, 40}, {3, 0, 0}, {4, 0, 20}});
    TitleController titles;
    // The value is written as it is and not added: 60 and 40 both drop to 30.
    titles.SetQuests(QuestType::MonsterKillCount, 30);
    EXPECT_EQ(Count(1), 30);
    EXPECT_EQ(Count(2), 30);
    // The cap is the goal of the last level and not of the current one: title 1 is at level 0 with
    // a goal of 10 and still goes to 100.
    titles.SetQuests(QuestType::MonsterKillCount, 500);
    EXPECT_EQ(Count(1), 100);
    EXPECT_EQ(Count(2), 50);
    titles.SetQuests(QuestType::CheckLevelUp, 7);
    EXPECT_EQ(Count(4), 7);
}

TEST_F(TitleControllerTest, CreationTakesTheCurrentStateOfStateKinds) {
    struct Case {
        std::int32_t state, saved, after;
    };
    // A state of 25 replaces the saved 3, a state of 0 leaves it alone, and a state equal to the
    // saved count must not cause a write.
    for (const Case& test : std::vector<Case>{{25, 3, 25}, {0, 3, 3}, {3, 3, 3}}) {
        SCOPED_TRACE("state " + std::to_string(test.state));
        around_.state[QuestType::CheckLevelUp] = test.state;
        Load({{1, 0, 7}, {2, 0, 0}, {3, 0, 0}, {4, 0, test.saved}});
        // Attached after the rows are loaded and before the controller exists, so it counts only
        // the writes made by creation.
        UserDataTest::WriteCounter writes(DbUserTitle::Get(4)->DoCount.ValueChanged);
        TitleController titles;
        EXPECT_EQ(Count(4), test.after);
        EXPECT_EQ(writes.count(), test.after != test.saved ? 1 : 0);
        EXPECT_EQ(Count(1), 7) << "a counting kind keeps its count";
    }
}

}  // namespace
