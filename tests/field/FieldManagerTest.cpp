/*
 * Drives FieldManager through runs on a hand-stepped clock and checks what it asks of the rest of
 * the game, and when. The fixture hands it one recorder in three roles (rules, units and screens),
 * whose public fields choose the answers and whose journal keeps the calls. A test usually starts
 * a run, marks the journal, acts on the field, steps the clock and then asks when or how often an
 * entry appeared. Marking drops earlier entries, so setup has to come before it. Some tests build
 * a second manager on the same scheduler, either to start from fresh state or to prepare the scene
 * first.
 */
#include "field/FieldManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/HubFixture.h"
#include "PlayRows.h"
#include "data/NotDefinedExceptions.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/render/SpriteRenderer.h"

namespace Managers::Game {
namespace {

using Data::FieldType;
using Utils::GameOverType;

// Every part of the field as a recorder: each call lands in the journal with the clock's
// seconds since the fixture's mark.
class RecordingParts final : public IRunRules, public IFieldUnits, public IFieldScreens {
public:
    explicit RecordingParts(engine::Engine& engine) : engine_(engine) {}

    StageInfo Stage(FieldType, int) const override { return stage; }
    // The returned seconds take the place of the restart delay given to GameOver: in the case
    // table a clear called with 2 restarts at 4, the value set in clearDelay.
    int OnStageClear(FieldType prevField, int) override {
        Note("clear " + Utils::EnumToString(prevField));
        return clearDelay;
    }
    // True stands for a fail screen being shown, which puts the restart one second later: a delay
    // of 2 then runs at 3.
    bool OnStageFailed(FieldType prevField, GameOverType reason) override {
        Note("fail " + Utils::EnumToString(prevField) + " " + Utils::EnumToString(reason));
        return failScreen;
    }
    void OnStageRefreshed() override { Note("run"); }
    void KillTimeLimit() override {}
    void MonsterCountChanged(int count) override { Note("count " + std::to_string(count)); }
    bool CanBuyNewbiePackage() const override { return canBuy; }
    int DayDiff() const override { return dayDiff; }
    void ClearDayDiff() override { dayDiff = 0; }
    // Answers before returning, with vipLines equal rewards. With vipLines at 0 the callback still
    // runs, but with an empty list, which is how a day without a payout is played.
    void VipDailyReward(std::function<void(std::vector<Data::DbReward>)> granted) override {
        Note("vip");
        granted(std::vector<Data::DbReward>(vipLines, Data::DbReward(Data::CurrencyType::Dia, 10, 0)));
    }

    void SpawnPlayer(engine::Vector3) override { Note("reset"); }
    void PlayerGameOver() override { Note("over"); }
    engine::Vector3 PlayerPosition() const override { return heroAt; }
    void SpawnBible(engine::Vector3) override { Note("bible"); }
    void BibleUseDone() override { Note("bible done"); }
    void ClearSkills() override {}
    void ClearMonsters(engine::GameObject& parent) override { Note("clear monsters under " + parent.Name()); }
    // The kind of wave is read once, when the routine starts, so each entry stands for one start
    // of spawning and not for a batch. The loop has no end of its own: the routine lives until the
    // manager stops it, which lets tests count it by its tag.
    engine::Routine Spawning(FieldType) override {
        Note(field && field->IsBigWave() ? "spawn big" : "spawn");
        for (;;) co_await engine::NextFrame();
    }
    void ChangeCurSkillPreset(FieldType, bool) override {}

    void ShowBossBanner() override { Note("banner"); }
    void WhenStageChanged() override {}
    void WhenGameOver() override {}
    void StopSkillTimers() override {}
    void ShowFailStory(int stageNumber) override { Note("fail story " + std::to_string(stageNumber)); }
    void OpenNewbieOffer() override { Note("newbie"); }
    void PlayStageMusic() override {}
    void ShowToast(int textId) override { Note("toast " + std::to_string(textId)); }
    void ShowRewardToast(int titleId, const std::vector<Data::DbReward>& rewards) override {
        Note("reward toast " + std::to_string(titleId) + " x" + std::to_string(rewards.size()));
    }
    void SaveForVip() override { Note("vip save"); }
    // Reports the result inside the call, so a test sees the outcome of a save without stepping
    // the clock.
    void SaveBackend(std::function<void(bool)> done) override {
        Note("save");
        done(saveSucceeds);
    }

    // Both the journal and the zero point of its times are reset, so later times and counts are
    // relative to this call. Called after setup, it keeps the setup's own resets and runs out of
    // the checks.
    void Mark() {
        journal.clear();
        mark_ = engine_.time().frame.time;
    }
    // Seconds after the mark at which the entry first appeared.
    std::optional<double> When(const std::string& entry) const {
        const auto found = std::ranges::find(journal, entry, &Entry::what);
        return found == journal.end() ? std::nullopt : std::optional(found->at);
    }
    // Matches the whole text, so "spawn" does not count "spawn big", nor "bible" count "bible
    // done".
    int CountOf(const std::string& entry) const {
        return static_cast<int>(std::ranges::count(journal, entry, &Entry::what));
    }

    struct Entry {
        std::string what;
        double at;
    };
    std::vector<Entry> journal;
    // Stage 12 with a highest stage of 12 counts as a replay, so no big wave starts unless a test
    // lowers maxStage.
    StageInfo stage{12, Data::StageType::Normal, false, "1", 12};
    // Points at the fixture's manager even when a test runs another one, so the choice between
    // "spawn" and "spawn big" follows the fixture's wave only.
    const FieldManager* field = nullptr;
    engine::Vector3 heroAt = FieldGeometry::kHome;
    int clearDelay = 2;
    bool failScreen = false;
    bool canBuy = true;
    bool saveSucceeds = true;
    int dayDiff = 0;
    std::size_t vipLines = 0;

private:
    void Note(std::string what) { journal.push_back({std::move(what), engine_.time().frame.time - mark_}); }
    engine::Engine& engine_;
    double mark_ = 0;
};

// Members are built in the order parts_, installed_, field_ and destroyed in reverse, so the
// recorder and the table of parts outlive the manager that uses them.
class FieldManagerTest : public test::HubFixture {
protected:
    // The template is written before Init, which already builds the background from it. field_ has
    // been constructed by the time this body fills installed_, so it sees the pointers only by
    // referring to that same table.
    FieldManagerTest() {
        WriteTemplate("Prefabs/Backgrounds/Chapter1");
        installed_.rules = &parts_;
        installed_.units = &parts_;
        installed_.screens = &parts_;
        parts_.field = &field_;
        field_.Init();
    }
    // Quarter-second frames on the headless clock.
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 59.75 s gives 239 steps. A quarter is exact in
        // binary, so times add up without error and the tests can compare them with EXPECT_EQ.
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) engine_.Step(0.25f);
    }
    // Starts a first run and marks after it, so the "run" and "spawn" entries of the start itself
    // are not counted.
    void StartRun() {
        field_.SpawnGame(true, false, false);
        parts_.Mark();
    }

    RecordingParts parts_{engine_};
    FieldParts installed_;
    FieldManager field_{engine_.scheduler(), &engine_.tweens(), installed_};
};

// Each row gets its own manager. The restart comes from restartDelay on a failure, plus one second
// with a fail screen, and from the clear delay on a clear, where the fail screen plays no part. An
// UnlimitedDungeon that is failed or given up still counts as a clear. A delay of -1 means no
// restart, and a failed Promotion has none either, as its fail story is shown instead.
TEST_F(FieldManagerTest, GameOverSwitchesTheFieldPaysByBranchAndRestartsAfterItsDelay) {
    struct Case {
        GameOverType reason;
        FieldType prevField;
        bool failScreen;
        int restartDelay;
        const char* paid;  // the journal entry of the branch taken
        FieldType fieldAfter;
        std::optional<double> restartAt;
    };
    using enum GameOverType;
    const Case cases[] = {
        {StageFail, FieldType::Stage, false, 2, "fail Stage StageFail", FieldType::Stage, 2},
        {StageFail, FieldType::Stage, true, 2, "fail Stage StageFail", FieldType::Stage, 3},
        {StageMove, FieldType::Stage, false, 2, "fail Stage StageMove", FieldType::Awakening, 2},
        {StageMove, FieldType::Stage, false, -1, "fail Stage StageMove", FieldType::Awakening, std::nullopt},
        {DungeonFail, FieldType::Awakening, false, 2, "fail Awakening DungeonFail", FieldType::Stage, 2},
        {DungeonFail, FieldType::UnlimitedDungeon, false, 2, "clear UnlimitedDungeon", FieldType::Stage, 4},
        {GiveUp, FieldType::UnlimitedDungeon, false, 2, "clear UnlimitedDungeon", FieldType::Awakening, 4},
        {Success, FieldType::Awakening, false, 2, "clear Awakening", FieldType::Stage, 4},
        {Success, FieldType::Stage, true, 2, "clear Stage", FieldType::Stage, 4},
        {DungeonFail, FieldType::Promotion, true, 2, "fail Promotion DungeonFail", FieldType::Stage, std::nullopt},
        {GiveUp, FieldType::Promotion, true, 2, "fail Promotion GiveUp", FieldType::Awakening, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utils::EnumToString(c.reason) + " from " + Utils::EnumToString(c.prevField));
        FieldManager field(engine_.scheduler(), &engine_.tweens(), installed_);
        // The field already switched where the caller does it (dungeon entry, give-up).
        if (c.reason == StageMove || c.reason == GiveUp) field.EnterDungeon(FieldType::Awakening, 1);
        field.SpawnGame(true, false, false);
        parts_.failScreen = c.failScreen;
        // Differs from the rows' delay of 2, so the restart time tells which of the two delays was
        // used.
        parts_.clearDelay = 4;
        parts_.Mark();
        field.GameOver(c.reason, c.restartDelay, c.prevField);
        EXPECT_TRUE(field.IsGameOver());
        EXPECT_EQ(field.CurField(), c.fieldAfter);
        EXPECT_EQ(parts_.CountOf(c.paid), 1);
        Seconds(6);
        // The field resets one second in, under the black screen, on every branch, including those
        // that never restart.
        EXPECT_EQ(parts_.When("reset"), 1.0);
        EXPECT_EQ(parts_.When("run"), c.restartAt);
        // Giving up a Promotion shows no story; only failing it does.
        EXPECT_EQ(parts_.CountOf("fail story " + std::to_string(field.CurStage())), c.prevField == FieldType::Promotion && c.reason != GiveUp ? 1 : 0);
    }
}

// Once the game is over, further results are dropped, so a hero dying in the frame that meets the
// goal cannot be paid as a clear. A stage move is the exception, because the player picks a new
// target while the old restart is still pending.
TEST_F(FieldManagerTest, SecondGameOverIsIgnoredUnlessItIsAStageMove) {
    StartRun();
    field_.GameOver(GameOverType::StageFail, 2, FieldType::Stage);  // the hero dies ...
    field_.GameOver(GameOverType::Success, 2, FieldType::Stage);    // ... as the goal is met
    EXPECT_EQ(parts_.CountOf("over"), 1);
    EXPECT_EQ(parts_.CountOf("clear Stage"), 0);

    Seconds(0.5);
    field_.GameOver(GameOverType::StageMove, 2, FieldType::Stage);  // another stage picked
    EXPECT_EQ(parts_.CountOf("over"), 2);
    Seconds(4);
    // The first reset and restart were cancelled; the new ones count from the move.
    EXPECT_EQ(parts_.CountOf("reset"), 1);
    // The move came at 0.5 s, so the reset follows at 0.5 + 1 and the restart at 0.5 + 2.
    EXPECT_EQ(parts_.When("reset"), 1.5);
    EXPECT_EQ(parts_.CountOf("run"), 1);
    EXPECT_EQ(parts_.When("run"), 2.5);
}

TEST_F(FieldManagerTest, GameOverEndsTheRunRoutinesAndFadesToBlackAndBack) {
    // The fade object has to exist before the manager that looks it up. The fixture's field_ was
    // initialised without one, hence the second manager below.
    auto* fade = engine::GameObject::Create(FieldManager::kFadeName)->AddComponent<engine::SpriteRenderer>();
    FieldManager field(engine_.scheduler(), &engine_.tweens(), installed_);
    field.Init();
    EXPECT_EQ(fade->color, (engine::Color{0, 0, 0, 0}));
    field.SpawnGame(true, false, false);
    EXPECT_EQ(engine_.scheduler().CountTag(FieldManager::kRunTag), 1);
    field.GameOver(GameOverType::StageFail, 2, FieldType::Stage);
    EXPECT_EQ(engine_.scheduler().CountTag(FieldManager::kRunTag), 0);
    Seconds(0.5);
    // Halfway through the one-second fade. The alpha is only bounded from below, so the test does
    // not depend on the shape of the tween.
    EXPECT_GT(fade->color.a, 0.2f);
    Seconds(0.5);
    EXPECT_NEAR(fade->color.a, 1.0f, 1e-4f);  // black when the field resets
    // Ends at 2.25 s, just after the restart at 2 s, when the screen must be clear again.
    Seconds(1.25);
    EXPECT_EQ(fade->color.a, 0.0f);
}

TEST_F(FieldManagerTest, DungeonEnteredDuringTheFadeCancelsTheOldRestart) {
    StartRun();
    field_.GameOver(GameOverType::StageFail, 2, FieldType::Stage);
    Seconds(0.5);
    field_.EnterDungeon(FieldType::Promotion, 5);  // its story starts the run
    Seconds(8);
    EXPECT_EQ(parts_.When("run"), std::nullopt);
    EXPECT_EQ(field_.CurField(), FieldType::Promotion);
    EXPECT_EQ(field_.CurStage(), 5);

    parts_.Mark();
    // The Promotion never started, so the field is still in its game-over state here, and entering
    // another dungeon has to work from it.
    field_.EnterDungeon(FieldType::Awakening, 2);
    Seconds(0.5);
    field_.EnterDungeon(FieldType::SkillGrowth, 3);
    Seconds(4);
    EXPECT_EQ(parts_.CountOf("run"), 1);
    // Only the second entry counts: made at 0.5 s, it restarts after the usual 2 s. The first
    // would have run at 2.0.
    EXPECT_EQ(parts_.When("run"), 2.5);
    EXPECT_EQ(field_.CurField(), FieldType::SkillGrowth);
}

// These fields still fade and reset, but their run waits for a call from elsewhere. A restart
// scheduled here as well would start the run twice or too early.
TEST_F(FieldManagerTest, EnteringAFieldThatAScreenStartsSchedulesNoRun) {
    for (FieldType field : {FieldType::Promotion, FieldType::TrainingDungeon, FieldType::UnlimitedDungeon}) {
        StartRun();
        field_.EnterDungeon(field, 1);
        Seconds(5);
        EXPECT_EQ(parts_.When("run"), std::nullopt) << Utils::EnumToString(field);
        EXPECT_EQ(parts_.When("reset"), 1.0);
    }
}

TEST_F(FieldManagerTest, MoveInsideADungeonKeepsTheRunWithoutAFade) {
    // The entry restarts after 2 s, so three seconds leave a run in progress, which the move
    // needs.
    field_.EnterDungeon(FieldType::WeaponGrowth, 1);
    Seconds(3);
    ASSERT_FALSE(field_.IsGameOver());
    parts_.Mark();
    field_.MoveStageInDungeon(2);
    EXPECT_FALSE(field_.IsGameOver());
    EXPECT_EQ(engine_.scheduler().CountTag(FieldManager::kRunTag), 0);  // the old spawning stopped
    EXPECT_EQ(field_.CurStage(), 2);
    EXPECT_EQ(parts_.When("run"), std::nullopt);
    Seconds(3);
    // The new run starts one frame after the move and not inside the call, so at the moment of the
    // move there is neither an old nor a new run routine.
    EXPECT_EQ(parts_.When("run"), 0.25);  // the next frame
    EXPECT_EQ(parts_.CountOf("run"), 1);
    EXPECT_EQ(parts_.CountOf("over"), 0);
    EXPECT_EQ(parts_.CountOf("reset"), 0);
    EXPECT_EQ(engine_.scheduler().CountTag(FieldManager::kRunTag), 1);
}

TEST_F(FieldManagerTest, GiveUpLeavesForTheLadderAndThePetFieldReturnsItsBook) {
    field_.EnterDungeon(FieldType::Pet, 1);
    Seconds(3);
    EXPECT_EQ(parts_.CountOf("bible"), 1);  // the pet field's reset brings its book unit
    parts_.Mark();
    field_.GiveUpDungeon();
    EXPECT_EQ(field_.CurField(), FieldType::Stage);
    EXPECT_EQ(parts_.CountOf("bible done"), 1);
    // The failure is reported for the field being left, although CurField already answers Stage.
    EXPECT_EQ(parts_.CountOf("fail Pet GiveUp"), 1);
    Seconds(3);
    EXPECT_EQ(parts_.CountOf("bible"), 0);  // the ladder has no book unit
    EXPECT_EQ(parts_.When("run"), 2.0);
}

// The callback reads CurField instead of a passed value, so the list proves that the kind was
// changed before the event went out. The last entry repeats Stage: a return to the ladder is
// raised even when the kind stays the same.
TEST_F(FieldManagerTest, EverySwitchOfTheFieldKindIsRaisedWithTheNewKindInPlace) {
    std::vector<FieldType> seen;
    const engine::Subscription watch =
        field_.CurFieldModel().ValueChanged.Subscribe([&] { seen.push_back(field_.CurField()); });
    field_.EnterDungeon(FieldType::WeaponGrowth, 1);
    field_.MoveStageInDungeon(2);  // not a switch
    field_.GiveUpDungeon();
    field_.SpawnGame(false, false, false);
    field_.GameOver(GameOverType::Success, 2, FieldType::Stage);  // back to the ladder, raised again
    EXPECT_EQ(seen, (std::vector<FieldType>{FieldType::WeaponGrowth, FieldType::Stage, FieldType::Stage}));
}

TEST_F(FieldManagerTest, NewbieOfferOpensOncePerProcessOnAnUnclearedStage40) {
    struct Case {
        int stage;
        bool cleared, canBuy;
        int offers;
    };
    // The first row meets all the conditions and the others each break one: already cleared, not
    // for sale, or a different stage number.
    const Case cases[] = {{40, false, true, 1}, {40, true, true, 0}, {40, false, false, 0}, {39, false, true, 0}};
    for (const Case& c : cases) {
        FieldManager field(engine_.scheduler(), &engine_.tweens(), installed_);
        parts_.stage = {c.stage, Data::StageType::Normal, c.cleared, "1"};
        parts_.canBuy = c.canBuy;
        parts_.Mark();
        field.SpawnGame(true, false, false);
        field.GameOver(GameOverType::StageFail, 2, FieldType::Stage);
        field.SpawnGame(false, false, false);  // back on stage 40
        EXPECT_EQ(parts_.CountOf("newbie"), c.offers) << c.stage << " " << c.cleared << " " << c.canBuy;
    }
}

// The first call stops at the banner with the game still over and nothing spawned. The second,
// with its first two arguments false, starts the run.
TEST_F(FieldManagerTest, BossStageOfTheLadderWaitsForItsBanner) {
    parts_.stage.type = Data::StageType::Boss;
    parts_.Mark();
    field_.SpawnGame(true, true, true);
    EXPECT_EQ(parts_.CountOf("banner"), 1);
    EXPECT_TRUE(field_.IsGameOver());
    EXPECT_FALSE(field_.StageChanged().Value());
    field_.SpawnGame(false, false, true);
    EXPECT_FALSE(field_.IsGameOver());
    EXPECT_EQ(parts_.CountOf("run"), 1);
    EXPECT_TRUE(field_.StageChanged().Value());  // not a first run
}

TEST_F(FieldManagerTest, MonsterDeathsCountOnlyDuringARun) {
    struct Still final : Fight::IMonster {
        explicit Still(int id) : id_(id) {}
        int Id() const override { return id_; }
        engine::Vector3 Position() const override { return {}; }
        bool IsBoss() const override { return false; }
        bool IsDead() const override { return false; }
        int id_;
    } a(1), b(2);
    StartRun();
    field_.Monsters().Add(a);
    field_.Monsters().Add(b);
    field_.MonsterDie(1);
    EXPECT_EQ(parts_.CountOf("count 1"), 1);
    field_.GameOver(GameOverType::StageFail, 2, FieldType::Stage);
    field_.MonsterDie(2);
    // Still 1: a death reported after the game over neither removes the monster nor changes the
    // count, and the game over itself does not empty the list.
    EXPECT_EQ(field_.Monsters().Count(), 1);
}

// The action runs at once and again when the wait ends. A failed save blocks the next one just as
// long and only lacks the toast. The checks at 59.75 s and 60.25 s bracket the limit by a frame on
// each side.
TEST_F(FieldManagerTest, ServerSaveWaitsSixtySecondsAndRunsItsActionTwice) {
    for (bool succeeds : {true, false}) {
        parts_.saveSucceeds = succeeds;
        parts_.Mark();
        int todo = 0;
        ASSERT_TRUE(field_.CanSave());
        field_.ProcessSave([&] { ++todo; });
        EXPECT_EQ(todo, 1);
        EXPECT_EQ(parts_.CountOf("toast 200004"), succeeds ? 1 : 0);
        Seconds(59.75);
        EXPECT_FALSE(field_.CanSave());
        EXPECT_EQ(todo, 1);
        Seconds(0.5);
        EXPECT_TRUE(field_.CanSave());
        EXPECT_EQ(todo, 2);
    }
}

TEST_F(FieldManagerTest, ResetBuildsTheBackgroundAndTheMonsterRoot) {
    // Present before any run, since the fixture's Init has already reset the field.
    engine::GameObject* map = field_.CurrentMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->transform().position(), FieldGeometry::kMapPosition);
    EXPECT_FALSE(field_.IsInit());
    StartRun();
    EXPECT_TRUE(field_.IsInit());  // the first run made the monster container
    ASSERT_NE(engine::GameObject::Find(FieldManager::kMonsterRootName), nullptr);
    EXPECT_EQ(field_.MonsterParent(), engine::GameObject::Find(FieldManager::kMonsterRootName));

    // A scene holding the container already: found, and the field is not marked by it.
    FieldManager again(engine_.scheduler(), &engine_.tweens(), installed_);
    EXPECT_EQ(again.MonsterParent(), field_.MonsterParent());
    EXPECT_FALSE(again.IsInit());
}

TEST_F(FieldManagerTest, StageNameHasNoneForTheTrainingGroundAndRefusesUnknownFields) {
    field_.EnterDungeon(FieldType::TrainingDungeon, 1);
    EXPECT_EQ(field_.GetStageName(), "");
    // Entering with a value outside the enumerators is accepted; the refusal comes only when the
    // name is asked for.
    field_.EnterDungeon(static_cast<FieldType>(42), 1);
    EXPECT_THROW(field_.GetStageName(), Exceptions::NotDefinedFieldException);
}

TEST_F(FieldManagerTest, VipRewardOnANewDaySavesAndShowsItsLinesThreeSecondsLater) {
    struct Case {
        int dayDiff;
        std::size_t lines;
        int asked, shown;
    };
    // In order: a new day with a payout, a new day without one, and the same day. Without lines
    // there is no save and no toast, and on the same day the reward is not even requested.
    for (const Case& c : {Case{2, 3, 1, 1}, Case{1, 0, 1, 0}, Case{0, 3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.dayDiff) + " days, " + std::to_string(c.lines) + " lines");
        parts_.dayDiff = c.dayDiff;
        parts_.vipLines = c.lines;
        parts_.Mark();
        field_.SpawnGame(true, false, false);
        EXPECT_EQ(parts_.dayDiff, 0);  // cleared also when nothing is paid
        EXPECT_EQ(parts_.CountOf("vip"), c.asked);
        Seconds(2.75);
        EXPECT_EQ(parts_.CountOf("vip save"), 0);
        Seconds(0.5);
        EXPECT_EQ(parts_.CountOf("vip save"), c.shown);
        EXPECT_EQ(parts_.CountOf("reward toast 216025 x3"), c.shown);
        // Ends the run without scheduling a restart, so the next row starts from a stopped field.
        field_.GameOver(GameOverType::StageFail, -1, FieldType::Stage);
    }
}

// Times for the first row, counted from the start of the run: toast at 5 s, dense spawning at 7 s,
// and its end at 17 s after a duration of 10. The checks fall at 4.75, 5.25, 7.25 and 17.25 s.
TEST_F(FieldManagerTest, BigWaveRunsOnlyOnAFirstAttemptAtANewLadderStage) {
    Fight::Testing::LoadPlayRows({{Data::PlayType::BigWaveStartTime, 5}, {Data::PlayType::BigWaveDuration, 10}});
    struct Case {
        const char* name;
        FieldType field;
        int maxStage;
        Data::StageType type;
        bool bigWave;
    };
    for (const Case& c : {Case{"NewStage", FieldType::Stage, 11, Data::StageType::Normal, true},
                          Case{"Replayed", FieldType::Stage, 12, Data::StageType::Normal, false},
                          Case{"Boss", FieldType::Stage, 11, Data::StageType::Boss, false},
                          Case{"Dungeon", FieldType::WeaponGrowth, 11, Data::StageType::Normal, false}}) {
        SCOPED_TRACE(c.name);
        parts_.stage.maxStage = c.maxStage;
        parts_.stage.type = c.type;
        field_.EnterDungeon(c.field, 12);
        Seconds(2);  // the entry's own restart starts the run, or the boss banner shows
        if (field_.IsGameOver()) field_.SpawnGame(false, false, true);
        ASSERT_FALSE(field_.IsGameOver());
        parts_.Mark();
        Seconds(4.75);
        EXPECT_EQ(parts_.CountOf("toast 200008"), 0);
        Seconds(0.5);
        EXPECT_EQ(parts_.CountOf("toast 200008"), c.bigWave ? 1 : 0);
        Seconds(2);
        // The denser spawning starts 2 s after the toast with a batch at once, and ends after its duration.
        EXPECT_EQ(parts_.CountOf("spawn big"), c.bigWave ? 1 : 0);
        EXPECT_EQ(field_.IsBigWave(), c.bigWave);
        Seconds(10);
        EXPECT_FALSE(field_.IsBigWave());
        // The start of the run was noted before the mark, so the single entry is normal spawning
        // resuming after the wave. Runs without a wave are never interrupted and add none.
        EXPECT_EQ(parts_.CountOf("spawn"), c.bigWave ? 1 : 0);
        field_.GameOver(GameOverType::StageFail, -1, c.field);
    }
}

TEST_F(FieldManagerTest, GameOverDuringTheBigWaveToastStopsTheWave) {
    Fight::Testing::LoadPlayRows({{Data::PlayType::BigWaveStartTime, 1}, {Data::PlayType::BigWaveDuration, 10}});
    parts_.stage.maxStage = 11;
    StartRun();
    Seconds(1.5);
    // At 1.5 s the toast of second 1 is out, but the wave due at second 3 is not, so the game over
    // has to cancel a routine that is in the middle of its wait.
    field_.GameOver(GameOverType::StageFail, -1, FieldType::Stage);
    Seconds(5);
    EXPECT_EQ(parts_.CountOf("toast 200008"), 1);
    EXPECT_EQ(parts_.CountOf("spawn big"), 0);
    EXPECT_FALSE(field_.IsBigWave());
}

struct StandingMonster final : Fight::IMonster {
    StandingMonster(int id, engine::Vector3 at) : id(id), at(at) {}
    int Id() const override { return id; }
    engine::Vector3 Position() const override { return at; }
    bool IsBoss() const override { return false; }
    bool IsDead() const override { return false; }
    int id;
    engine::Vector3 at;
};

TEST_F(FieldManagerTest, QueriesAskAroundTheHeroAndTheNormalHitStopsAtThePlayLimit) {
    Fight::Testing::LoadPlayRows({{Data::PlayType::MultipleAttackMaxCount, 2.9f}});  // truncated to 2
    StandingMonster near(1, {2, -2, 0}), middle(2, {3, -2, 0}), far(3, {8, -2, 0});
    for (StandingMonster* m : {&near, &middle, &far}) field_.Monsters().Add(*m);

    // The queries take the hero's position from the units part, so moving heroAt is enough. From x
    // = 1 the nearest monster is 1 away, from x = 9 the far one is, and from x = 20 the closest is
    // 12 away.
    parts_.heroAt = {1, -2, 0};
    EXPECT_TRUE(field_.HaveMonsterInRange(1.5f));
    EXPECT_EQ(field_.GetTargetBasePosition(Data::TargetBaseType::Target), near.at);
    parts_.heroAt = {9, -2, 0};
    EXPECT_TRUE(field_.HaveMonsterInRange(1.5f));
    EXPECT_EQ(field_.GetTargetBasePosition(Data::TargetBaseType::Target), far.at);
    parts_.heroAt = {20, -2, 0};
    EXPECT_FALSE(field_.HaveMonsterInRange(1.5f));
    EXPECT_EQ(field_.GetTargetBasePosition(Data::TargetBaseType::Player), parts_.heroAt);

    std::vector<int> struck;
    field_.ForEachMonstersInNormalAttackRange({1, -2, 0}, true, 100, [&](Fight::IMonster& m) { struck.push_back(m.Id()); });
    // Three monsters are held, but the limit of 2 ends the visit after the first two.
    EXPECT_EQ(struck, (std::vector{1, 2}));
}

// Construction succeeds without parts; the error comes at first use. The exception is caught by
// hand because the test reads its message, which must name the interface that is absent.
TEST_F(FieldManagerTest, MissingPartIsNamed) {
    FieldParts none;
    FieldManager field(engine_.scheduler(), &engine_.tweens(), none);
    try {
        field.SpawnGame(true, true, true);
        FAIL() << "no exception";
    } catch (const MissingFieldPartException& error) {
        EXPECT_NE(std::string(error.what()).find("IRunRules"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Managers::Game
