/*
 * Gives the tests a small quest world in place of the real tables and game. Set-up installs the
 * recorder as the controller's neighbours, loads three tables built by the row helpers and resets
 * the user's quest rows; tear-down removes the recorder again. A test then places progress
 * directly in the rows, calls the controller and reads the rows and the recorder. The controller
 * and the user rows are reached through static calls, so each test depends on this reset.
 */
#pragma once

// The quest tests' fixture: a few quest, guide and main rows built in the test, a new player's
// quest rows and a recorder of everything the quests ask of their neighbours.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/DbGuideQuest.h"
#include "data/DbMainQuest.h"
#include "data/DbQuest.h"
#include "rules/QuestController.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/DbUserQuest.h"
#include "userdata/UserDataTest.h"

namespace QuestTest {

using Data::CurrencyType;
using Data::QuestCycleType;
using Data::QuestType;

// Keeps every request in the order it came. Tests fill the state map and the reset date to decide
// what the controller is told.
class FakeNeighbours final : public Controller::IQuestNeighbours {
public:
    void GetReward(CurrencyType type, std::int64_t amount) override { paid.emplace_back(type, amount); }
    // Spreads the lines into the same list as single rewards, so a test checks one payment order
    // whichever call was used.
    void GetRewards(const std::vector<Data::DbReward>& rewards) override {
        for (const Data::DbReward& line : rewards) paid.emplace_back(line.currencyType, line.count);
    }
    // Adds up instead of keeping the last amount, so a reward logged twice would show as double.
    void SetDiaLog(std::int64_t amount) override { diaLog += amount; }
    void ForwardEvent(QuestType toDo, std::int32_t add) override { events.emplace_back(toDo, add); }
    void ForwardState(QuestType toDo, std::int32_t count) override { states.emplace_back(toDo, count); }
    void CheckCurQuest() override { ++guideChecks; }
    void ShowToast(std::int32_t textId) override { toasts.push_back(textId); }
    // A kind the test did not set reads as 0, and looking it up does not add it to the map.
    std::int32_t CurrentState(QuestType toDo) const override {
        const auto found = state.find(toDo);
        return found == state.end() ? 0 : found->second;
    }
    platform::DateTime QuestResetDate() const override { return resetDate; }
    void SetQuestResetDate(platform::DateTime date) override { resetDate = date; }
    void SetDayDiff(int days) override { dayDiff = days; }

    std::vector<std::pair<CurrencyType, std::int64_t>> paid;
    std::int64_t diaLog = 0;
    std::vector<std::pair<QuestType, std::int32_t>> events;
    std::vector<std::pair<QuestType, std::int32_t>> states;
    int guideChecks = 0;
    std::vector<std::int32_t> toasts;
    std::map<QuestType, std::int32_t> state;
    platform::DateTime resetDate;
    int dayDiff = 0;
};

inline Data::DbQuest Quest(std::int32_t id, QuestCycleType cycle, QuestType toDo, std::int32_t goal,
                           CurrencyType reward = CurrencyType::Dia, std::int32_t rewardCount = 100) {
    Data::DbQuest row;
    row.Id = id, row.Cycle = cycle, row.ToDo = toDo, row.Goal = goal, row.Reward = reward,
    row.RewardCount = rewardCount;
    return row;
}

// A goTo of -1 leads on to the next guide quest; a main quest id leaves the guide for that quest.
// Each reward is written as currency and count, joined by a colon.
inline Data::DbGuideQuest Guide(std::int32_t id, QuestType toDo, std::int32_t goal, std::int32_t goTo,
                                std::vector<std::string> rewards = {"Dia:50"}) {
    Data::DbGuideQuest row;
    // The effect id is the id less 10000, so 10002 gets 2; ids must stay above 10000 for it to be
    // positive.
    row.Id = id, row.ToDo = toDo, row.Goal = goal, row.GoTo = goTo, row.EffectId = id - 10000;
    row.QuestRewards = std::move(rewards);
    return row;
}

// The goal rises by increasing for each finished loop of the chain: 20 and 5 give 25 on loop 1.
// Every main quest pays 1000 Gold.
inline Data::DbMainQuest Main(std::int32_t id, QuestType toDo, std::int32_t goal, std::int32_t increasing,
                              std::vector<std::string> goTo = {}) {
    Data::DbMainQuest row;
    row.Id = id, row.ToDo = toDo, row.Goal = goal, row.IncreasingGoal = increasing;
    row.RewardType = CurrencyType::Gold, row.RewardCounts = 1000;
    row.GoTo = std::move(goTo);
    return row;
}

class QuestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Controller::QuestController::neighbours = &around_;
        // Rows 1 to 3 differ in cycle but share the event and the goal, so one kill count can test
        // all three rules. Row 5 counts daily clears and must stay between rows 4 and 6: claim-all
        // goes through the rows in this order, and the tests need daily rows on both sides of it.
        UserDataTest::LoadTable(std::vector{
            Quest(1, QuestCycleType::Daily, QuestType::MonsterKillCount, 10),
            Quest(2, QuestCycleType::Weekly, QuestType::MonsterKillCount, 10),
            Quest(3, QuestCycleType::Repeat, QuestType::MonsterKillCount, 10, CurrencyType::Gold, 7),
            Quest(4, QuestCycleType::Daily, QuestType::UseSkill, 1, CurrencyType::Gold, 3),
            Quest(5, QuestCycleType::Daily, QuestType::DailyQuestClear, 2, CurrencyType::Gold, 1),
            Quest(6, QuestCycleType::Daily, QuestType::PlayTime, 1, CurrencyType::Gold, 5),
        });
        // The gap before 10005 keeps it off the opening guide path, which leaves for the main
        // quests at 10002.
        UserDataTest::LoadTable(std::vector{
            Guide(10001, QuestType::CheckAttackLevel, 2, -1),
            Guide(10002, QuestType::MonsterKillCount, 10, 11001, {"Gold:5000", "Dia:30", "Dia:40"}),
            Guide(10005, QuestType::UseSkill, 1, 11002),
        });
        // 11002 carries the only turn back to a guide quest. 11003 is last, so claiming it starts
        // the next loop.
        UserDataTest::LoadTable(std::vector{
            Main(11001, QuestType::MonsterKillCount, 20, 5),
            Main(11002, QuestType::CheckStageClear, 3, 2, {"1:10005"}),
            Main(11003, QuestType::BossKillCount, 1, 1),
        });
        // Clears what an earlier test left in the user's rows.
        Data::DbUserQuest().Set(std::nullopt);
        Data::DbUserMainQuest().Set(std::nullopt);
    }

    // The recorder dies with the fixture, so the static pointer must not keep its address.
    void TearDown() override { Controller::QuestController::neighbours = nullptr; }

    static Controller::QuestController& Quests() { return Controller::QuestController::I(); }
    // Dereferences the lookup directly, so only ids from the quest table above may be used.
    static Data::DbUserQuest& Row(std::int32_t id) { return *Data::DbUserQuest::Get(id); }
    static Data::DbUserMainQuest& MainRow() { return Controller::QuestController::Data(); }
    // Writes the row directly, without a claim or a check against the goal, so a test can start
    // anywhere in the chain, even with a count far above the goal.
    static void Place(std::int32_t questId, bool onGuide, std::int32_t doCount, std::int32_t loop) {
        MainRow().QuestId.SetValue(questId);
        MainRow().IsOnGuide.SetValue(onGuide);
        MainRow().DoCount.SetValue(doCount);
        MainRow().LoopCount.SetValue(loop);
    }

    FakeNeighbours around_;
};

}  // namespace QuestTest
