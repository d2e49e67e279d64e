/*
 * Drives the PlayController singleton through stage refreshes, kills and scheduler time, then
 * reads its user row and what it asked of a fake play field. A test first sets the fake's field,
 * goal, limit and stage type, then calls OnStageRefreshed, which arms the run from them; kills or
 * elapsed time move the run on from there. Kills also pass through the quest rules, so the quest
 * fixture's recorder sees them. The controller and its static pointers outlive a test, which is
 * why set-up resets its state and tear-down stops the limit before taking the scheduler away.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "QuestFixture.h"
#include "SteppedScheduler.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "data/NotDefinedExceptions.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/SettingController.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPlay.h"

namespace {

using Controller::PlayController;
using Data::FieldType;
using Utils::GameOverType;
using platform::BigInteger;

// Answers the controller's questions from public members that a test may change between calls, and
// records its requests in order. Ending a run is only recorded: the fake does not stop or change
// the field.
class FakeField final : public Controller::IPlayNeighbours {
public:
    FieldType CurField() const override { return field; }
    std::int32_t CurStage() const override { return stage; }
    Data::StageType StageType() const override { return stageType; }
    // Derived from the stage type, so the two answers cannot disagree.
    bool IsBoss() const override { return stageType == Data::StageType::Boss; }
    std::int32_t StageGoalCount() const override { return goal; }
    BigInteger MonsterHp() const override { return BigInteger(50000); }
    std::int32_t TimeLimitOf(Data::StageType) const override { return timeLimit; }
    BigInteger BookUnitMaxHp() const override { return BigInteger(777); }
    // Weakens the boss by a tenth: with 50000 hp the red bar is expected to start at 45000.
    std::int64_t DebuffMonsterHp() const override { return 100; }
    bool HaveMonster() const override { return monstersLeft; }
    // Moves the fake's own stage too, so CurStage already gives the new stage when the next kill
    // arrives.
    void MoveStageInDungeon(std::int32_t to) override { moves.push_back(to); stage = to; }
    void GameOver(GameOverType type, int, FieldType at) override { ends.emplace_back(type, at); }
    // The last dungeon stage. Emptying waves moves from 1 to 2 and 3, and after that the run ends
    // instead of moving on.
    std::int32_t MaxStage(FieldType) const override { return 3; }
    // Grows with the stage, so a kill on stage 3 is worth 30.
    std::int64_t SequenceMonsterReward(FieldType, std::int32_t at) const override { return 10 * at; }
    void ShowSequenceReward(Data::CurrencyType, std::int64_t total) override { shown.push_back(total); }
    Controller::KillPaid PayStageKill() override {
        ++paid;
        // Filled in the member order of KillPaid, so reordering that struct would shift the
        // amounts. The power saving test reads 5 as gold, 2 as accessory growth and 7 as exp for
        // one kill.
        return {5, 1, 2, 7, 0, 1};
    }
    void AddSoulPassProgress() override { ++soulPass; }

    FieldType field = FieldType::Stage;
    std::int32_t stage = 1;
    Data::StageType stageType = Data::StageType::Normal;
    // A goal of 0 means kills are counted but never end the run.
    std::int32_t goal = 3;
    // -1 means no limit, whereas 0 is a real limit that ends the run at once.
    std::int32_t timeLimit = -1;
    // False means the wave is already empty when a kill is reported, so in a dungeon with waves
    // that kill completes the wave.
    bool monstersLeft = false;
    std::vector<std::int32_t> moves;
    std::vector<std::tuple<GameOverType, FieldType>> ends;
    std::vector<std::int64_t> shown;
    int paid = 0, soulPass = 0;
};

// Builds on the quest fixture because a kill is also a quest event, which needs the quest
// neighbours installed.
class PlayTest : public QuestTest::QuestFixture {
protected:
    // The base set-up runs first, then the preference store is in place before the settings start.
    // The user level row is replaced before its stage-clear flag is written, or the flag would be
    // lost with the old row.
    void SetUp() override {
        QuestFixture::SetUp();
        engine::PlayerPrefs::SetStore(&store_);
        Controller::SettingController::I().Init();
        Data::DbUserLevel().Set(std::nullopt);
        // A new stage of the ladder: the kill goal and the time limit are armed.
        Controller::LevelController::Data().IsStageClear.SetValue(false);
        Data::DbUserPlay().Set(std::nullopt);
        PlayController::neighbours = &field_;
        PlayController::scheduler = &scheduler_;
        // The singleton keeps its tallies between tests, so both are cleared here.
        Play().PowerSaveOnOff(false);
        Play().sequenceReward = 0;
    }
    // The limit is stopped while the scheduler is still installed. The pointers are then cleared
    // because the objects behind them are members that die with the fixture.
    void TearDown() override {
        Play().KillTimeLimit();
        PlayController::neighbours = nullptr;
        PlayController::scheduler = nullptr;
        engine::PlayerPrefs::SetStore(nullptr);
        QuestFixture::TearDown();
    }

    static PlayController& Play() { return PlayController::I(); }
    static Data::DbUserPlay& Row() { return PlayController::Data(); }
    void Advance(double seconds) { scheduler_.Advance(seconds); }

    engine::Engine engine_;
    engine::MemoryPreferenceStore store_;
    RulesTest::SteppedScheduler scheduler_;
    FakeField field_;
};

// One run of equal kills on a field, with the count it should reach and whether it should end.
struct KillCase {
    const char* name;
    FieldType field;
    std::int32_t goal;
    int kills;
    std::int32_t expectedKillCount;
    bool ends;
};

class PlayKillTest : public PlayTest, public ::testing::WithParamInterface<KillCase> {};

// The goal is set before the refresh, which is when the controller arms it. Every kill names stage
// 1, the stage the fake is on.
TEST_P(PlayKillTest, KillsEndTheRunAtTheGoal) {
    const KillCase& c = GetParam();
    field_.field = c.field;
    field_.goal = c.goal;
    Play().OnStageRefreshed();
    for (int i = 0; i < c.kills; ++i) Play().KillMonster(c.field, 1);
    EXPECT_EQ(Row().KillCount.Value(), c.expectedKillCount);
    // An assertion that stops the test, since front() on an empty list would be undefined.
    ASSERT_EQ(field_.ends.size(), c.ends ? 1u : 0u);
    if (c.ends) {
        EXPECT_EQ(field_.ends.front(), std::tuple(GameOverType::Success, c.field));
    }
}

// Covers reaching the goal, staying one short of it and having none. The Pet case shows a field
// whose kills are not counted at all: four kills leave the count at 0, so its goal of 1 is never
// met.
INSTANTIATE_TEST_SUITE_P(Cases, PlayKillTest,
                         ::testing::Values(KillCase{"StageAtGoal", FieldType::Stage, 3, 3, 3, true},
                                           KillCase{"StageBelowGoal", FieldType::Stage, 3, 2, 2, false},
                                           KillCase{"StageWithoutGoal", FieldType::Stage, 0, 5, 5, false},
                                           KillCase{"Awakening", FieldType::Awakening, 2, 2, 2, true},
                                           KillCase{"Promotion", FieldType::Promotion, 2, 1, 1, false},
                                           KillCase{"PetNeverCounts", FieldType::Pet, 1, 4, 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Reaching the goal must not cut the kill short: the stage reward, the soul pass step and both
// quest events still happen. CheckKillCount is off afterwards. A boss stage reports the ordinary
// kill first and the boss kill second.
TEST_F(PlayTest, TheGoalKillStillPaysAndAdvancesTheSoulPass) {
    field_.goal = 1;
    field_.stageType = Data::StageType::Boss;
    Play().OnStageRefreshed();
    Play().KillMonster(FieldType::Stage, 1);
    EXPECT_EQ(field_.paid, 1);
    EXPECT_EQ(field_.soulPass, 1);
    EXPECT_FALSE(Row().CheckKillCount.Value());
    EXPECT_EQ(around_.events, (std::vector{std::pair{Data::QuestType::MonsterKillCount, 1},
                                           std::pair{Data::QuestType::BossKillCount, 1}}));
}

// The goal of 1 and the limit of 1 would each end the run on their own, so an empty list of ends
// shows that neither was armed. The kill itself still pays.
TEST_F(PlayTest, AClearedLadderStageHasNoGoalAndNoTimeLimit) {
    Controller::LevelController::Data().IsStageClear.SetValue(true);
    field_.goal = 1;
    field_.timeLimit = 1;
    Play().OnStageRefreshed();
    Play().KillMonster(FieldType::Stage, 1);
    Advance(2);
    Advance(2);
    EXPECT_EQ(field_.paid, 1);
    EXPECT_TRUE(field_.ends.empty());
}

struct TimeCase {
    const char* name;
    FieldType field;
    std::int32_t limit;
    GameOverType end;
};

class PlayTimeTest : public PlayTest, public ::testing::WithParamInterface<TimeCase> {};

// The run must still be open before each step and over after the last. With limit 3 the list is
// checked after 0, 1 and 2 steps. With limit 0 the loop never runs, so the refresh alone must have
// ended the run.
TEST_P(PlayTimeTest, TheTimeLimitEndsTheRunByField) {
    const TimeCase& c = GetParam();
    field_.field = c.field;
    field_.timeLimit = c.limit;
    Play().OnStageRefreshed();
    for (int second = 0; second < c.limit; ++second) {
        EXPECT_TRUE(field_.ends.empty()) << second;
        // Slightly more than a second, so rounding cannot leave a one-second tick just out of
        // reach.
        Advance(1.01);
    }
    EXPECT_EQ(Row().TimeLimit.Value(), 0);
    EXPECT_EQ(field_.ends, (std::vector{std::tuple(c.end, c.field)}));
}

// Running out of time is a loss on a stage and in Awakening, with different results, but a success
// for Pet and RaidDungeon.
INSTANTIATE_TEST_SUITE_P(Cases, PlayTimeTest,
                         ::testing::Values(TimeCase{"StageFails", FieldType::Stage, 3, GameOverType::StageFail},
                                           TimeCase{"AwakeningFails", FieldType::Awakening, 2, GameOverType::DungeonFail},
                                           TimeCase{"PetWins", FieldType::Pet, 2, GameOverType::Success},
                                           TimeCase{"ZeroEndsAtOnce", FieldType::RaidDungeon, 0, GameOverType::Success}),
                         [](const auto& param) { return std::string(param.param.name); });

// First no limit is armed, then a limit of one second is armed and stopped before it runs out.
// Neither may leave a tick behind that ends the run.
TEST_F(PlayTest, NoLimitAndAStoppedLimitNeverEndTheRun) {
    field_.timeLimit = -1;
    Play().OnStageRefreshed();
    Advance(5);
    field_.timeLimit = 1;
    Play().OnStageRefreshed();
    Play().KillTimeLimit();
    Advance(2);
    Advance(2);
    EXPECT_TRUE(field_.ends.empty());
}

// Two monsters dying together can both report an empty wave. The first report moves from stage 1
// to 2, and the second, still naming stage 1, must not move again.
TEST_F(PlayTest, TwoDeathNoticesForOneEmptyWaveMoveOneStage) {
    field_.field = FieldType::UnlimitedDungeon;
    Play().OnStageRefreshed();
    Play().KillMonster(FieldType::UnlimitedDungeon, 1);
    Play().KillMonster(FieldType::UnlimitedDungeon, 1);
    EXPECT_EQ(field_.moves, (std::vector{2}));
    // A wave with monsters left re-arms the step.
    field_.monstersLeft = true;
    Play().KillMonster(FieldType::UnlimitedDungeon, 2);
    field_.monstersLeft = false;
    Play().KillMonster(FieldType::UnlimitedDungeon, 2);
    Play().KillMonster(FieldType::UnlimitedDungeon, 3);
    EXPECT_EQ(field_.moves, (std::vector{2, 3}));
    EXPECT_EQ(field_.ends, (std::vector{std::tuple(GameOverType::Success, FieldType::UnlimitedDungeon)}));
}

// Starts on the last stage, where each kill adds 30 stones and the running total is shown, 30 and
// then 60. Emptying the last wave ends the run as DungeonFail, not Success.
TEST_F(PlayTest, ASequenceDungeonCollectsStonesAndEndsAsAFailure) {
    field_.field = FieldType::WeaponGrowth;
    field_.stage = 3;
    Play().OnStageRefreshed();
    field_.monstersLeft = true;
    Play().KillMonster(FieldType::WeaponGrowth, 3);
    field_.monstersLeft = false;
    Play().KillMonster(FieldType::WeaponGrowth, 3);
    EXPECT_EQ(Play().sequenceReward, 60);
    EXPECT_EQ(field_.shown, (std::vector<std::int64_t>{30, 60}));
    EXPECT_EQ(field_.ends, (std::vector{std::tuple(GameOverType::DungeonFail, FieldType::WeaponGrowth)}));
}

// The first kill comes before power saving and is left out. The two after it give 2 x 5 gold, 2 x
// 7 exp and 2 x 2 accessory growth, and switching off clears the tally.
TEST_F(PlayTest, PowerSavingTalliesStartAndEndAtZero) {
    field_.goal = 0;
    Play().OnStageRefreshed();
    Play().KillMonster(FieldType::Stage, 1);
    Play().PowerSaveOnOff(true);
    Play().KillMonster(FieldType::Stage, 1);
    Play().KillMonster(FieldType::Stage, 1);
    EXPECT_EQ(Play().powerSaving.gold, 10);
    EXPECT_EQ(Play().powerSaving.exp, 14);
    EXPECT_EQ(Play().powerSaving.accessoryGrowth, 4);
    Play().PowerSaveOnOff(false);
    EXPECT_EQ(Play().powerSaving.gold, 0);
}

// A boss stage sets both the maximum and the current value to the weakened hp. A defense stage
// takes the book unit's 777 instead, which SetRedProgress then overwrites.
TEST_F(PlayTest, TheRedBarStartsAtTheWeakenedBossHpOrTheBookUnitHp) {
    field_.stageType = Data::StageType::Boss;
    Play().OnStageRefreshed();
    EXPECT_EQ(Row().RedBarMaxProgress, BigInteger(45000));
    EXPECT_EQ(Row().RedBarProgress.Value(), BigInteger(45000));
    field_.stageType = Data::StageType::Defense;
    Play().OnStageRefreshed();
    EXPECT_EQ(Row().RedBarProgress.Value(), BigInteger(777));
    Play().SetRedProgress(BigInteger(5));
    EXPECT_EQ(Row().RedBarProgress.Value(), BigInteger(5));
}

// A kill reported from this field is a caller's mistake, so it throws instead of being ignored.
TEST_F(PlayTest, TheTrainingDummyHasNoKill) {
    EXPECT_THROW(Play().KillMonster(FieldType::TrainingDungeon, 1), Exceptions::NotDefinedFieldException);
}

}  // namespace
