/*
 * Checks how LevelController moves a player along the stage ladder and through the dungeons:
 * clears, failures, moves, promotions, training and locks. A test puts the player's level row in a
 * chosen state, calls the controller, and then reads the row, the quest recorder and a fake of the
 * controller's neighbours. That fake is reached through a static pointer, which SetUp fills and
 * TearDown clears. The small tables built in SetUp give the numbers that the expectations are
 * worked out from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "WalletFixture.h"
#include "data/DbDungeonMeta.h"
#include "data/DbDungeonRewards.h"
#include "data/DbLock.h"
#include "data/DbPromotion.h"
#include "data/DbScenario.h"
#include "data/DbStageLevel.h"
#include "data/DbStageReward.h"
#include "data/NotDefinedExceptions.h"
#include "engine/Preferences.h"
#include "data/DbTrainingGroundLevel.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/SettingController.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserStat.h"

namespace {

using Controller::LevelController;
using Controller::SettingController;
using Data::FieldType;
using Data::StageType;
using Utils::GameOverType;
using platform::BigInteger;

// Stands in for everything the controller calls outside itself. Calls are written down in public
// fields, and a few other fields (field, dungeonStage, guildLevel, tickets) are answers that a
// test may change before it calls the controller.
class FakeLadderNeighbours final : public Controller::ILadderNeighbours {
public:
    void CheckEventPackage(std::int32_t stage) override { packages.push_back(stage); }
    void GetReward(Data::CurrencyType type, std::int64_t amount) override { paid.emplace_back(type, amount); }
    // A running total, not a list, so a later test step that logs nothing must still find the
    // earlier sum.
    void SetDiaLog(std::int64_t amount) override { diaLog += amount; }
    void ShowReview() override { ++reviews; }
    void SetDisplayInfo() override { ++displayInfos; }
    void ShowStageClear(Data::CurrencyType, std::int64_t) override { ++clearScreens; }
    void ShowStageFailed(FieldType type) override { failScreens.push_back(type); }
    void OpenDungeonEntrance(FieldType type) override { entrances.push_back(type); }
    void EndRunForMove() override { ++moves; }
    FieldType CurField() const override { return field; }
    std::int32_t CurStage() const override { return dungeonStage; }
    std::int32_t GuildLevel() const override { return guildLevel; }
    // The count is compared before it drops, so 5 tickets allow five uses and 0 refuses the first.
    // Type and amount are ignored.
    bool TryUse(Data::CurrencyType, std::int64_t) override { return tickets-- > 0; }
    void GetRewards(const std::vector<Data::DbReward>& rewards) override {
        // Adds line by line to the same list as GetReward, so paid shows what was granted and in
        // which order, but not by which of the two calls.
        for (const Data::DbReward& line : rewards) paid.emplace_back(line.currencyType, line.count);
    }
    // Leaves the lines as they are, so dungeon amounts in these tests come from the table and the
    // earn stat alone.
    void VVipAddDungeonReward(std::vector<Data::DbReward>&) override {}
    void ShowRewardToast(std::int32_t, const std::vector<Data::DbReward>& rewards, bool restart) override {
        toastLines = rewards.size();
        toastRestarts = restart;
    }
    void RemoveTrainingStage() override {}
    // Training and unlimited results share shownRewards and shownLevels, and the latest call
    // overwrites them. The two damage values are not kept.
    void ShowTrainingResult(const std::vector<Data::DbReward>& rewards, std::int32_t prevLevel, std::int32_t level,
                            const BigInteger&, const BigInteger&) override {
        shownRewards = rewards;
        shownLevels = {prevLevel, level};
    }
    void ShowUnlimitedResult(const std::vector<Data::DbReward>& rewards, std::int32_t prevStage,
                             std::int32_t stage) override {
        shownRewards = rewards;
        shownLevels = {prevStage, stage};
    }
    std::int64_t Stat(Data::StatType type) const override {
        // 150 stands for 150 %, so 100 stones become 150. The other stats answer 0, and a test of
        // another dungeon's scaling would need its stat added here.
        return type == Data::StatType::AwakeningDungeonEarn || type == Data::StatType::WeaponGrowthDungeonEarn ? 150 : 0;
    }
    void RefreshRun() override { ++runRefreshes; }
    void AddCostume(std::int32_t promotion) override { costumes.push_back(promotion); }
    void ShowStory(std::int32_t startScriptId, std::int32_t endScriptId, Data::StoryType type,
                   std::int32_t nameId) override {
        stories.push_back({startScriptId, endScriptId, nameId});
        storyType = type;
    }

    std::vector<std::int32_t> packages;
    std::vector<std::pair<Data::CurrencyType, std::int64_t>> paid;
    std::int64_t diaLog = 0;
    int reviews = 0, displayInfos = 0, clearScreens = 0, moves = 0;
    std::vector<FieldType> failScreens, entrances;
    FieldType field = FieldType::Stage;
    std::int32_t guildLevel = 0;
    int tickets = 5;
    // The stage reported for the current run. A dungeon failure is told no stage, so the reward
    // row for it is chosen by this value.
    std::int32_t dungeonStage = 2;
    std::vector<Data::DbReward> shownRewards;
    std::pair<std::int32_t, std::int32_t> shownLevels;
    std::size_t toastLines = 0;
    bool toastRestarts = false;
    int runRefreshes = 0;
    std::vector<std::int32_t> costumes;
    std::vector<std::vector<std::int32_t>> stories;
    Data::StoryType storyType{};
};

// A ladder of six stages: 3 is a boss, 4 a pass stage, 6 the last row.
class LadderTest : public QuestTest::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        // The store goes in before Init, so that whatever the settings read or write lands in this
        // test's memory and not in real preferences.
        engine::PlayerPrefs::SetStore(&store_);
        SettingController::I().Init();
        const std::vector<StageType> types{StageType::Normal, StageType::Normal, StageType::Boss,
                                           StageType::Pass,   StageType::Normal, StageType::Normal};
        std::vector<Data::DbStageLevel> stages(types.size());
        std::vector<Data::DbStageReward> rewards(types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            // Stage and reward rows are paired by Id, which counts from 1 while the index counts
            // from 0.
            stages[i].Id = rewards[i].Id = static_cast<std::int32_t>(i + 1);
            stages[i].StageType = types[i];
            rewards[i].FirstClearReward = Data::CurrencyType::Dia;
            // Ten Dia for each stage number, so the amount paid tells which stage paid it: 30 can
            // only be stage 3.
            rewards[i].FirstClearRewardCounts = 10 * static_cast<std::int32_t>(i + 1);
        }
        UserDataTest::LoadTable(stages);
        UserDataTest::LoadTable(rewards);
        Data::DbDungeonMeta meta;
        meta.Id = FieldType::Awakening;
        meta.Use = Data::CurrencyType::AwakeningDungeonTicket;
        std::vector<Data::DbAwakeningDungeonReward> awakening(2);
        for (std::int32_t i = 0; i < 2; ++i) {
            awakening[i].Id = i + 1;
            awakening[i].Reward = {"AwakeningStone:100"};
            // The first clear pays 50 Dia on stage 1 and 100 on stage 2, while the repeated reward
            // is 100 stones on both. A wrong row therefore shows in the Dia.
            awakening[i].FirstClearReward = {"Dia:" + std::to_string(50 * (i + 1))};
        }
        UserDataTest::LoadTable(awakening);
        Data::DbDungeonMeta weaponMeta;
        weaponMeta.Id = FieldType::WeaponGrowth;
        weaponMeta.Use = Data::CurrencyType::WeaponGrowthDungeonTicket;
        UserDataTest::LoadTable(std::vector{meta, weaponMeta});
        std::vector<Data::DbWeaponGrowthDungeonReward> weaponRows(2);
        for (std::int32_t i = 0; i < 2; ++i) {
            weaponRows[i].Id = i + 1;
            weaponRows[i].Reward = {"WeaponGrowthStone:" + std::to_string(100 * (i + 1))};
        }
        UserDataTest::LoadTable(weaponRows);
        // Training levels 1 to 4 at 100, 200, 300 and 400 damage.
        std::vector<Data::DbTrainingGroundReward> training(4);
        std::vector<Data::DbTrainingGroundLevel> trainingLevels(4);
        const std::vector<std::pair<Data::CurrencyType, std::int32_t>> lines{
            {Data::CurrencyType::Dia, 10}, {Data::CurrencyType::Gold, 20}, {Data::CurrencyType::Dia, 30},
            {Data::CurrencyType::Gold, 40}};
        for (std::int32_t i = 0; i < 4; ++i) {
            // The reward and the damage needed for a level sit in two tables with the same Id.
            // Currencies alternate so that merging per currency can be seen.
            training[i].Id = trainingLevels[i].Id = i + 1;
            training[i].RewardType = lines[i].first;
            training[i].RewardCount = lines[i].second;
            trainingLevels[i].Damage = BigInteger(100 * (i + 1));
        }
        UserDataTest::LoadTable(training);
        UserDataTest::LoadTable(trainingLevels);
        Data::DbUserLevel().Set(std::nullopt);
        Data::DbUserStat().Set(std::nullopt);
        // The controller keeps a plain pointer to a member of this fixture, so it has to be
        // cleared before the fixture is destroyed.
        LevelController::neighbours = &ladder_;
    }
    void TearDown() override {
        LevelController::neighbours = nullptr;
        // Drops any wallet part that a test installed. The promotion test installs a local
        // variable, which no longer exists by the time this runs.
        Controller::WalletParts::Installed() = {};
        engine::PlayerPrefs::SetStore(nullptr);
        QuestFixture::TearDown();
    }

    static LevelController& Ladder() { return LevelController::I(); }
    static Data::DbUserLevel& Level() { return LevelController::Data(); }
    // Writes the three values as given and checks nothing, so a test must choose a state that fits
    // together: a stage above max is a new one and goes with clear false.
    static void Stand(std::int32_t stage, std::int32_t max, bool clear) {
        Level().Stage.SetValue(stage);
        Level().MaxStage.SetValue(max);
        Level().IsStageClear.SetValue(clear);
    }
    static void AutoProgress(bool on) { SettingController::Data().IsAutoProgress.SetValue(on); }

    engine::MemoryPreferenceStore store_;
    FakeLadderNeighbours ladder_;
};

TEST_F(LadderTest, AFirstClearBeforeAPassStageSkipsIt) {
    AutoProgress(true);
    Stand(3, 2, false);
    EXPECT_EQ(Ladder().OnStageClear(FieldType::Stage, 3), LevelController::kNoSpawn);
    // Clearing stage 3 raises the maximum to 4, since the pass stage after it counts as done
    // without being played. Its own 40 Dia are not paid; the 30 are for stage 3.
    EXPECT_EQ(Level().MaxStage.Value(), 4);
    EXPECT_EQ(ladder_.paid, (std::vector{std::pair{Data::CurrencyType::Dia, std::int64_t{30}}}));
    EXPECT_EQ(ladder_.diaLog, 30);
    EXPECT_EQ(ladder_.clearScreens, 1);
    // The quest hears of the stage that was played, 3, and not of the raised maximum.
    EXPECT_EQ(around_.states.back(), (std::pair{Data::QuestType::CheckStageClear, 3}));
    // Automatic progress goes on to stage 5, a new stage.
    EXPECT_EQ(Level().Stage.Value(), 5);
    EXPECT_FALSE(Level().IsStageClear.Value());
}

TEST_F(LadderTest, AReplayedStagePaysNothingAndWaitsWithAutomaticProgress) {
    AutoProgress(true);
    Stand(2, 5, true);
    // The returned value tells the caller what comes next: a replay answers with a delay for the
    // next run, while the first clear above answers kNoSpawn.
    EXPECT_EQ(Ladder().OnStageClear(FieldType::Stage, 2), LevelController::kNextRunDelay);
    EXPECT_TRUE(ladder_.paid.empty());
    EXPECT_EQ(ladder_.packages, (std::vector{2}));
    // Automatic progress does not go to stage 3 but to the first one after the maximum of 5.
    EXPECT_EQ(Level().Stage.Value(), 6);
}

TEST_F(LadderTest, WithoutAutomaticProgressOnlyABossClearMovesOn) {
    Stand(2, 1, false);
    Ladder().OnStageClear(FieldType::Stage, 2);
    EXPECT_EQ(Level().Stage.Value(), 2);
    EXPECT_TRUE(Level().IsStageClear.Value());
    Stand(3, 2, false);
    Ladder().OnStageClear(FieldType::Stage, 3);
    EXPECT_EQ(Level().Stage.Value(), 4);
    // Stage 4 is a pass stage, so the player arrives there with it already counted as cleared. The
    // normal stage 2 above keeps the player in place and only sets the flag.
    EXPECT_TRUE(Level().IsStageClear.Value());
}

TEST_F(LadderTest, TheLastRowSwitchesAutomaticProgressOff) {
    AutoProgress(true);
    Stand(6, 6, true);
    // Asking for the next stage has a side effect here. With no row after 6 the same row is
    // returned, and automatic progress is turned off both in the setting and in the stored
    // preferences.
    EXPECT_EQ(Ladder().GetNextStage().Id, 6);
    EXPECT_FALSE(SettingController::Data().IsAutoProgress.Value());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAutoProgress"), 0);
}

TEST_F(LadderTest, TheNextStageSkipsAPassStageOnlyWithAutomaticProgress) {
    Stand(3, 3, true);
    // Pass stage 4 is a valid next stage for a player who moves by hand; with automatic progress
    // the same position leads to 5.
    EXPECT_EQ(Ladder().GetNextStage().Id, 4);
    AutoProgress(true);
    EXPECT_EQ(Ladder().GetNextStage().Id, 5);
}

// One failed run: the state before it, the reason, and the state expected after it. The field
// shown is the expected return value of OnStageFailed, and autoAfter is the automatic progress
// setting, which is on before the call.
struct FailCase {
    const char* name;
    std::int32_t stage;
    std::int32_t max;
    bool clear;
    GameOverType reason;
    std::int32_t expectedStage;
    bool expectedClear;
    bool shown;
    bool autoAfter;
};

class LadderFailTest : public LadderTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(LadderFailTest, AFailureStepsBackFromANewStageOnly) {
    const FailCase& c = GetParam();
    AutoProgress(true);
    Stand(c.stage, c.max, c.clear);
    EXPECT_EQ(Ladder().OnStageFailed(FieldType::Stage, c.reason), c.shown);
    EXPECT_EQ(Level().Stage.Value(), c.expectedStage);
    EXPECT_EQ(Level().IsStageClear.Value(), c.expectedClear);
    EXPECT_EQ(SettingController::Data().IsAutoProgress.Value(), c.autoAfter);
    // The package check gets the stage that was failed, even where the player has been moved back,
    // and it also runs for a mere move.
    EXPECT_EQ(ladder_.packages, (std::vector{c.stage}));
}

// A new stage steps back by one and the player lands on a cleared stage: 5 becomes 4. Stage 1 has
// nothing before it and pass stage 4 is not left, so both stay uncleared. The four real failures
// switch automatic progress off; a move is not a failure and keeps it on.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderFailTest,
    ::testing::Values(FailCase{"NewStageStepsBack", 5, 4, false, GameOverType::StageFail, 4, true, true, false},
                      FailCase{"FirstStageStays", 1, 0, false, GameOverType::StageFail, 1, false, true, false},
                      FailCase{"ClearedStageStays", 2, 5, true, GameOverType::StageFail, 2, true, false, false},
                      FailCase{"PassStageStays", 4, 3, false, GameOverType::StageFail, 4, false, true, false},
                      FailCase{"MoveChangesNothing", 5, 4, false, GameOverType::StageMove, 5, false, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LadderTest, AMoveEndsTheRunAndPlaysTheTarget) {
    Stand(5, 4, false);
    Ladder().MoveStage(2);
    EXPECT_EQ(ladder_.moves, 1);
    EXPECT_EQ(Level().Stage.Value(), 2);
    // The flag is worked out again from the maximum of 4: stage 2 lies below it and is clear,
    // stage 5 lies above it and is not.
    EXPECT_TRUE(Level().IsStageClear.Value());
    Ladder().MoveStage(5);
    EXPECT_FALSE(Level().IsStageClear.Value());
}

TEST_F(LadderTest, FieldStartMovesOnFromAClearedStageWithAutomaticProgress) {
    Stand(2, 2, true);
    // Without automatic progress a field start keeps even a cleared stage. With it the player goes
    // from 2 to 3, which is above the maximum and so not clear, while on the last row there is
    // nowhere to go.
    Ladder().SetFirstStage();
    EXPECT_EQ(Level().Stage.Value(), 2);
    AutoProgress(true);
    Ladder().SetFirstStage();
    EXPECT_EQ(Level().Stage.Value(), 3);
    EXPECT_FALSE(Level().IsStageClear.Value());
    Stand(6, 6, true);
    Ladder().SetFirstStage();
    EXPECT_EQ(Level().Stage.Value(), 6);
}

TEST_F(LadderTest, ADungeonFailureShowsTheScreenAndReturnsToTheEntrance) {
    EXPECT_TRUE(Ladder().OnStageFailed(FieldType::Pet, GameOverType::DungeonFail));
    // The result says whether the failure screen was shown. The unlimited dungeon skips the screen
    // but still returns to its entrance, and giving up a promotion does neither.
    EXPECT_FALSE(Ladder().OnStageFailed(FieldType::UnlimitedDungeon, GameOverType::DungeonFail));
    EXPECT_FALSE(Ladder().OnStageFailed(FieldType::Promotion, GameOverType::GiveUp));
    EXPECT_EQ(ladder_.entrances, (std::vector{FieldType::Pet, FieldType::UnlimitedDungeon}));
    EXPECT_EQ(ladder_.failScreens, (std::vector{FieldType::Pet}));
}

TEST_F(LadderTest, ADungeonClearPaysScaledAndTheFirstClearOnlyOnTheNewestStage) {
    Level().AwakeningDungeonStage.SetValue(2);
    EXPECT_EQ(Ladder().OnStageClear(FieldType::Awakening, 2), LevelController::kNoSpawn);
    // The stones are scaled by the earn stat, 100 x 150 / 100 = 150. The first clear reward is
    // paid as the table gives it, 100 Dia for stage 2.
    EXPECT_EQ(ladder_.paid, (std::vector<std::pair<Data::CurrencyType, std::int64_t>>{
                                {Data::CurrencyType::AwakeningStone, 150}, {Data::CurrencyType::Dia, 100}}));
    EXPECT_EQ(ladder_.diaLog, 100);
    EXPECT_EQ(ladder_.toastLines, 2u);
    EXPECT_TRUE(ladder_.toastRestarts);
    // The stored stage is the next one to clear, so it moves to 3 although the reward table ends
    // at 2.
    EXPECT_EQ(Level().AwakeningDungeonStage.Value(), 3);
    EXPECT_EQ(around_.states.back(), (std::pair{Data::QuestType::CheckAwakeningDungeonClear, 2}));
    EXPECT_EQ(ladder_.entrances, (std::vector{FieldType::Awakening}));
    // A replay of stage 1 pays the scaled reward alone.
    ladder_.paid.clear();
    // Stage 1 is below the stored stage 3, so the first clear reward, the Dia log and the stored
    // stage are left alone.
    Ladder().OnStageClear(FieldType::Awakening, 1);
    EXPECT_EQ(ladder_.paid, (std::vector{std::pair{Data::CurrencyType::AwakeningStone, std::int64_t{150}}}));
    EXPECT_EQ(Level().AwakeningDungeonStage.Value(), 3);
    EXPECT_EQ(ladder_.diaLog, 100);
}

TEST_F(LadderTest, ADungeonClearWithoutATicketPaysNothingButReturnsToTheEntrance) {
    // The ticket is taken when the clear is paid out, so a finished run can still find none. The
    // player must get back to the entrance all the same.
    ladder_.tickets = 0;
    Ladder().OnStageClear(FieldType::Awakening, 1);
    EXPECT_TRUE(ladder_.paid.empty());
    EXPECT_EQ(ladder_.entrances, (std::vector{FieldType::Awakening}));
}

TEST_F(LadderTest, DungeonStagesByFieldType) {
    Ladder().SetCurStage(FieldType::UnlimitedDungeon, 7);
    EXPECT_EQ(Ladder().GetCurStage(FieldType::UnlimitedDungeon), 7);
    Ladder().SetCurStage(FieldType::TrainingDungeon, 4);
    EXPECT_EQ(Level().TrainingGroundStage.Value(), 4);
    // Reading and writing do not cover the same field types. The unlimited dungeon has both,
    // training and raid can be set but not read here, and the ladder itself is refused because its
    // stage is kept elsewhere in the row.
    EXPECT_THROW(Ladder().GetCurStage(FieldType::TrainingDungeon), Exceptions::NotDefinedFieldException);
    Ladder().SetCurStage(FieldType::RaidDungeon, 3);
    EXPECT_THROW(Ladder().GetCurStage(FieldType::RaidDungeon), Exceptions::NotDefinedFieldException);
    EXPECT_THROW(Ladder().SetCurStage(FieldType::Stage, 3), Exceptions::NotDefinedFieldException);
}

TEST_F(LadderTest, TrainingPaysEachNewLevelOnceMergedPerCurrency) {
    Level().TrainingGroundStage.SetValue(1);
    // A best of 150 has passed level 1 at 100 damage, in line with the stored level. The new 420
    // passes 200, 300 and 400, so levels 2, 3 and 4 are due and level 1 is not paid again.
    Level().MaxTraining.SetValue(BigInteger(150));
    Controller::PlayController::I().damage.SetValue(BigInteger(420));
    EXPECT_EQ(Ladder().OnStageClear(FieldType::TrainingDungeon, 0), LevelController::kTrainingRunDelay);
    ASSERT_EQ(ladder_.shownRewards.size(), 2u);
    EXPECT_EQ(ladder_.shownRewards[0].currencyType, Data::CurrencyType::Gold);
    // Level 2 gives 20 gold, level 3 gives 30 Dia and level 4 gives 40 gold. The window shows 60
    // gold and then 30 Dia, in the order in which each currency first came up.
    EXPECT_EQ(ladder_.shownRewards[0].count, 60);
    EXPECT_EQ(ladder_.shownRewards[1].currencyType, Data::CurrencyType::Dia);
    EXPECT_EQ(ladder_.shownRewards[1].count, 30);
    // Merging is for display; the payment itself still has one line per level.
    EXPECT_EQ(ladder_.paid.size(), 3u);
    EXPECT_EQ(ladder_.diaLog, 30);
    EXPECT_EQ(ladder_.shownLevels, (std::pair{1, 4}));
    EXPECT_EQ(Level().TrainingGroundStage.Value(), 4);
    EXPECT_EQ(Level().MaxTraining.Value(), BigInteger(420));
    EXPECT_EQ(ladder_.displayInfos, 1);
    // The damage is cleared after the result, otherwise the next run would start with this run's
    // damage already counted.
    EXPECT_TRUE(Controller::PlayController::I().damage.Value().IsZero());
    // A weaker run pays nothing and keeps the record.
    ladder_.paid.clear();
    Controller::PlayController::I().damage.SetValue(BigInteger(50));
    Ladder().OnStageClear(FieldType::TrainingDungeon, 0);
    EXPECT_TRUE(ladder_.paid.empty());
    EXPECT_EQ(Level().MaxTraining.Value(), BigInteger(420));
}

TEST_F(LadderTest, ASequenceDungeonPaysItsCollectedStonesOnFailure) {
    // Stones collected during the run are kept in the play controller, not in the level row. They
    // are paid along with the stage reward and then set to 0, so they cannot be paid twice.
    Controller::PlayController::I().sequenceReward = 60;
    Level().WeaponGrowthDungeonReward.SetValue(500);
    EXPECT_FALSE(Ladder().OnStageFailed(FieldType::WeaponGrowth, GameOverType::DungeonFail));
    // Stage 2's 200 stones and the 60 collected, then the earn stat of 150 %.
    EXPECT_EQ(ladder_.paid, (std::vector{std::pair{Data::CurrencyType::WeaponGrowthStone, std::int64_t{390}}}));
    // The stored 500 is not replaced by this run's smaller payout.
    EXPECT_EQ(Level().WeaponGrowthDungeonReward.Value(), 500);
    EXPECT_EQ(Level().WeaponGrowthDungeonStage.Value(), 2);
    EXPECT_EQ(Controller::PlayController::I().sequenceReward, 0);
    EXPECT_FALSE(ladder_.toastRestarts);
    EXPECT_EQ(ladder_.entrances, (std::vector{FieldType::WeaponGrowth}));
    // Giving up pays nothing.
    ladder_.paid.clear();
    // The reason decides: a failure in this dungeon pays what was reached, and giving up does not,
    // though both end the same kind of run.
    Ladder().OnStageFailed(FieldType::WeaponGrowth, GameOverType::GiveUp);
    EXPECT_TRUE(ladder_.paid.empty());
}

// Ranks 1 and 2, won with the stories 101 and 104.
TEST_F(LadderTest, APromotionClearPromotesAndTellsTheStory) {
    std::vector<Data::DbPromotion> ranks(2);
    std::vector<Data::DbScenario> stories(2);
    for (std::int32_t i = 0; i < 2; ++i) {
        ranks[i].Id = i + 1;
        // Each rank names its scenario by id, 101 for rank 1 and 104 for rank 2. Those ids differ
        // from the rank numbers, so a lookup by rank would find no story.
        ranks[i].SuccessScenarioId = stories[i].Id = 101 + 3 * i;
        stories[i].StartScriptId = 1000 + 10 * i;
        stories[i].EndScriptId = 1005 + 10 * i;
        stories[i].NameId = 500 + i;
    }
    UserDataTest::LoadTable(ranks);
    UserDataTest::LoadTable(stories);
    WalletTest::FakeStats stats;
    // The pointer refers to a local variable, so it must not be used after the test body; TearDown
    // empties the installed parts.
    Controller::WalletParts::Installed().stats = &stats;
    Stand(3, 2, false);
    Level().Promotion.SetValue(1);

    EXPECT_EQ(Ladder().OnStageClear(FieldType::Promotion, 2), LevelController::kNoSpawn);
    EXPECT_EQ(Level().Promotion.Value(), 2);
    EXPECT_EQ(ladder_.costumes, (std::vector{2}));
    EXPECT_EQ(ladder_.runRefreshes, 1);
    // The new rank changes both final bonuses, so both stats are applied again, in this order.
    EXPECT_EQ(stats.applied, (std::vector{Data::StatType::FinalAttackBonus, Data::StatType::FinalHpBonus}));
    // Rank 2 is the second row: scripts 1010 to 1015 and name 501. The story follows the rank just
    // won, not the one held before.
    EXPECT_EQ(ladder_.stories, (std::vector<std::vector<std::int32_t>>{{1010, 1015, 501}}));
    EXPECT_EQ(ladder_.storyType, Data::StoryType::PromotionSuccess);
    // The list is compared as a whole: the promotion is the one thing reported, and moving on from
    // the boss stage does not count as a stage clear for quests.
    EXPECT_EQ(around_.states, (std::vector{std::pair{Data::QuestType::CheckPromotion, 2}}));
    // The boss stage moves on as after any clear; the promotion pays no ladder reward.
    EXPECT_EQ(Level().Stage.Value(), 4);
    EXPECT_TRUE(ladder_.paid.empty());
    EXPECT_TRUE(ladder_.entrances.empty());
}

TEST_F(LadderTest, AClearOfAnUndefinedFieldTypeNamesIt) {
    // The cast makes a value that the enum does not name. It has to throw and not fall through to
    // some other field's reward, and nothing may be paid before the throw.
    EXPECT_THROW(Ladder().OnStageClear(static_cast<FieldType>(42), 1), Exceptions::NotDefinedFieldException);
    EXPECT_TRUE(ladder_.paid.empty());
}

TEST_F(LadderTest, TheStageIsClearOnlyOnTheLadder) {
    Stand(3, 3, false);
    // The stored flag is false here, yet the answer is true, because the stage is compared with
    // the maximum: 3 is not above 3. In a dungeon the same row gives false.
    EXPECT_TRUE(Ladder().GetIsStageClear());
    ladder_.field = FieldType::Awakening;
    EXPECT_FALSE(Ladder().GetIsStageClear());
}

struct LockCase {
    const char* name;
    Data::LockConditionType condition;
    std::int32_t goal;
    bool locked;
};

class LockTest : public LadderTest, public ::testing::WithParamInterface<LockCase> {};

// A player at MaxStage 10, promotion 2, book level 3, guild level 4, on guide quest 10005.
TEST_P(LockTest, LockedWhileTheValueIsBelowTheGoal) {
    // Every lock kind reads a value of its own, and these values differ from one another, so a
    // check that reads the wrong one can give a wrong answer.
    Level().MaxStage.SetValue(10);
    Level().Promotion.SetValue(2);
    Level().BibleLevel.SetValue(3);
    ladder_.guildLevel = 4;
    MainRow().QuestId.SetValue(10005);
    Data::DbLock lock;
    lock.Condition = GetParam().condition;
    lock.Goal = GetParam().goal;
    EXPECT_EQ(Ladder().CheckIsLocked(lock), GetParam().locked);
}

// Reaching the goal opens a lock: stage 10 is enough for goal 10 but not for 11, and guide quest
// 10005 is enough for 10005. The update lock has no value to reach and stays closed even at goal
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, LockTest,
                         ::testing::Values(LockCase{"StageReached", Data::LockConditionType::Stage, 10, false},
                                           LockCase{"StageAhead", Data::LockConditionType::Stage, 11, true},
                                           LockCase{"Promotion", Data::LockConditionType::Promotion, 3, true},
                                           LockCase{"GuideAhead", Data::LockConditionType::GuideQuest, 10006, true},
                                           LockCase{"GuidePassed", Data::LockConditionType::GuideQuest, 10005, false},
                                           LockCase{"BibleLevel", Data::LockConditionType::BibleLevel, 3, false},
                                           LockCase{"GuildLevel", Data::LockConditionType::GuildLevel, 5, true},
                                           LockCase{"Update", Data::LockConditionType::Update, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LadderTest, AGuideLockOpensForGoodWhenTheGuideEnds) {
    Data::DbLock lock;
    lock.Condition = Data::LockConditionType::GuideQuest;
    lock.Goal = 10003;
    EXPECT_TRUE(Ladder().CheckIsLocked(lock));
    // Once the guide is over, the quest id belongs to the quests that follow it. The lock must
    // stay open from then on, whatever that id is.
    MainRow().IsOnGuide.SetValue(false);
    MainRow().QuestId.SetValue(11001);
    EXPECT_FALSE(Ladder().CheckIsLocked(lock));
    EXPECT_EQ(Ladder().GetUpdatedFieldForLock(lock).size(), 1u);
}

TEST_F(LadderTest, GoldStatLocksAndTheirMessages) {
    Level().MaxStage.SetValue(4);
    // None ignores the goal, so 100 does not lock. The stage condition follows the rule of the
    // other locks and opens at equality, at a maximum of 4 for goal 4.
    EXPECT_FALSE(Ladder().CheckIsLocked(Data::StatConditionType::None, 100));
    EXPECT_TRUE(Ladder().CheckIsLocked(Data::StatConditionType::Stage, 5));
    EXPECT_FALSE(Ladder().CheckIsLocked(Data::StatConditionType::Stage, 4));
    // Written out by hand because the message is checked as well as the type. FAIL covers the case
    // without a throw, and an exception of another type is not caught here and fails the test.
    try {
        Ladder().GetUpdatedFieldForLock(Data::StatConditionType::None);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "None is not defined gold stat lock type");
    }
}

}  // namespace
