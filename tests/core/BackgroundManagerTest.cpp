/*
 * Drives a BackgroundManager through simulated absences and checks which calls it makes on return,
 * and in what order. The fixture fills the hook slots with lambdas that write text lines into one
 * journal, so a single comparison covers the calls, their arguments and their sequence. A test
 * sets slots and state first, then makes the manager inside a running scene, plays a frame, goes
 * away and plays the frame in which the return is handled. The last test uses a different fixture
 * and checks that the hub creates this manager and the day-difference manager with their checker
 * lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/BackgroundManager.h"
#include "core/DayDiffManager.h"
#include "core/FieldSlots.h"
#include "core/HubFixture.h"
#include "core/Manager.h"
#include "core/SaveRecorder.h"
#include "core/ServerClock.h"
#include "core/ServerTimeStub.h"
#include "core/TimeAwayHooks.h"
#include "core/TimeAwaySlots.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace Managers::Base {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using Journal = std::vector<std::string>;

// The numbers matter because the gameOver hook writes the field type into the journal: "gameOver
// GiveUp -1 7" is a run ended in the training ground.
constexpr Data::FieldType kStage{0};
constexpr Data::FieldType kAwakening{1};
constexpr Data::FieldType kTraining{7};

// The cast drops the fraction, so 28800.5 seconds is noted as "28800".
std::string Seconds(TimeSpan span) { return std::to_string(static_cast<long long>(span.TotalSeconds())); }

// Every hook of the manager notes its call in one journal; the server clock stands still
// unless the test moves it, so only the engine's unscaled clock can measure the absence.
class BackgroundManagerTest : public ::testing::Test {
protected:
    // Notes the time away and the server time it was told, then does what it was told.
    struct Checker : Utils::IBackgroundChecker {
        Checker(std::string checkerName, BackgroundManagerTest& test) : name(std::move(checkerName)), owner(test) {}
        void WhenBackFromBackground(TimeSpan time, DateTime now) override {
            owner.Note(name + " " + Seconds(time));
            told = now;
            // Runs after the note, so a checker that removes itself here still appears in the
            // journal for that return.
            if (then) then();
        }
        std::string name;
        BackgroundManagerTest& owner;
        DateTime told;
        std::function<void()> then;
    };

    BackgroundManagerTest() {
        // The lambda reads serverNow_ at each call, so a test moves the server clock by assigning
        // the member.
        CoreTest::SetServerTime([this] { return serverNow_; });
        engine_.scenes().Register("Login", [] {});
        engine_.scenes().Register("Field", [] {});
        fieldSlots_.curField = [this] { return field_; };
        fieldSlots_.gameOver = [this](Utils::GameOverType reason, int delay, Data::FieldType previous) {
            Note("gameOver " + Utils::EnumToString(reason) + " " + std::to_string(delay) + " " +
                 std::to_string(static_cast<int>(previous)));
        };
        fieldSlots_.removeTrainingStage = [this] { Note("removeTrainingStage"); };
        fieldSlots_.showOfflineReward = [this](TimeSpan away) { Note("offlineReward " + Seconds(away)); };
        timeAway_.setBackgroundTime = [this](TimeSpan away) { Note("backgroundTime " + Seconds(away)); };
        saves_.onSave = [this](FORCESAVE reason) { Note("save " + Utils::EnumToString(reason)); };
    }
    ~BackgroundManagerTest() override {
        // The installed lambda captures this fixture, so it has to be replaced before the
        // fixture's members are gone.
        CoreTest::SetServerTime({});
    }

    // The manager on the persistent hub object, made with the slots as they are now.
    BackgroundManager& Make() {
        engine::GameObject* hub = engine::GameObject::Create("@Managers");
        engine::World::Current().DontDestroyOnLoad(hub);
        manager_ = hub->AddComponent<BackgroundManager>();
        return *manager_;
    }

    // Needs an earlier Make. Tests that loop over a table call it at the end of each row, because
    // the hub object survives scene loads and a leftover manager could add its own lines to the
    // next row's journal.
    void Unmake() { engine::GameObject::Destroy(&manager_->gameObject()); }

    // The field scene running, the manager made and one frame played.
    BackgroundManager& OnTheField() {
        engine_.LoadScene("Field");
        Make();
        engine_.RunFrame();
        return *manager_;
    }

    // Away for the given seconds, then the first frame back.
    Journal Away(double seconds) {
        // Drops lines from setup and earlier absences, so the result describes this absence alone.
        journal_.clear();
        engine_.SimulateBackground(seconds);
        engine_.RunFrame();
        return journal_;
    }

    void Note(std::string line) { journal_.push_back(std::move(line)); }

    // Declared first, so it is constructed before the members below and destroyed after them.
    engine::Engine engine_;
    BackgroundManager* manager_ = nullptr;
    DateTime serverNow_{2024, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc};
    Data::FieldType field_ = kStage;
    Journal journal_;
    CoreTest::SaveRecorder saves_;
    CoreTest::FieldSlots fieldSlots_;
    CoreTest::TimeAwaySlots timeAway_;
    Checker a_{"a", *this}, b_{"b", *this}, c_{"c", *this};
};

// The limit is exclusive: 100 s gives the time, the checkers and the save, while 101 s also ends
// the run and opens the reward. The field picks the reason, StageMove on the stage and GiveUp
// elsewhere, and the training ground is removed before the run ends.
TEST_F(BackgroundManagerTest, OnlyAnAbsenceOfMoreThan100SecondsEndsTheRunAndOpensTheOfflineReward) {
    struct Case {
        const char* name;
        Data::FieldType field;
        double seconds;
        Journal expected;
    };
    for (const Case& c : {
             Case{"a short absence", kStage, 5, {"backgroundTime 5", "a 5", "save PAUSE"}},
             Case{"100 s on the stage", kStage, 100, {"backgroundTime 100", "a 100", "save PAUSE"}},
             Case{"101 s on the stage", kStage, 101,
                  {"backgroundTime 101", "gameOver StageMove -1 0", "offlineReward 101", "a 101", "save PAUSE"}},
             Case{"101 s in a dungeon", kAwakening, 101,
                  {"backgroundTime 101", "gameOver GiveUp -1 1", "offlineReward 101", "a 101", "save PAUSE"}},
             Case{"100 s in the training ground", kTraining, 100, {"backgroundTime 100", "a 100", "save PAUSE"}},
             Case{"101 s in the training ground", kTraining, 101,
                  {"backgroundTime 101", "removeTrainingStage", "gameOver GiveUp -1 7", "offlineReward 101", "a 101",
                   "save PAUSE"}},
             Case{"a night away", kStage, 8 * 3600 + 0.5,
                  {"backgroundTime 28800", "gameOver StageMove -1 0", "offlineReward 28800", "a 28800", "save PAUSE"}},
         }) {
        field_ = c.field;
        OnTheField().Add(&a_);
        EXPECT_EQ(Away(c.seconds), c.expected) << c.name;
        // The server clock stood still during the absence, so the checker must get exactly that
        // time, whatever the seconds away.
        EXPECT_EQ(a_.told, serverNow_) << c.name;
        Unmake();
    }
}

TEST_F(BackgroundManagerTest, PausesAreIgnoredUntilTheFieldIsRunningAndHandledFromThenOn) {
    struct Case {
        const char* name;
        const char* scene;
        bool fieldInit;
        bool handled;
    };
    bool fieldInit = false;
    fieldSlots_.isFieldInit = [&] { return fieldInit; };
    for (const Case& c : {
             // The login row has fieldInit true, so the scene alone must block it; the next row
             // has the right scene and only the flag missing.
             Case{"the login scene", "Login", true, false},
             Case{"the field scene before the field is set up", "Field", false, false},
             Case{"the running field", "Field", true, true},
         }) {
        engine_.LoadScene(c.scene);
        fieldInit = c.fieldInit;
        Make().Add(&a_);
        engine_.RunFrame();
        EXPECT_EQ(!Away(500).empty(), c.handled) << c.name;
        Unmake();
    }

    // Relies on fieldInit still being true from the last row. The first absence is handled
    // normally, then the flag is cleared to show that it is not asked again.
    OnTheField().Add(&a_);
    Away(1);
    fieldInit = false;
    EXPECT_EQ(Away(2), (Journal{"backgroundTime 2", "a 2", "save PAUSE"})) << "once running, every pause counts";
}

TEST_F(BackgroundManagerTest, AReturnAfterAServerUpdateSinceThePauseDoesNothing) {
    struct Case {
        const char* name;
        TimeSpan updateAfterPause;
        bool handled;
    };
    for (const Case& c : {
             Case{"updated during the absence", TimeSpan(0, 0, 0, 1), false},
             Case{"updated at the very pause", TimeSpan(), true},
             Case{"updated before the pause", TimeSpan(0, 0, 0, -1), true},
         }) {
        OnTheField().Add(&a_);
        // Set before the pause, yet it can lie after it: the server clock stands still, so the
        // pause happens at serverNow_ and a positive offset counts as a later update.
        timeAway_.lastUpdatedTime = serverNow_ + c.updateAfterPause;
        const Journal journal = Away(200);
        // An empty journal means that even the save was skipped.
        EXPECT_EQ(!journal.empty(), c.handled) << c.name;
        Unmake();
    }
}

TEST_F(BackgroundManagerTest, TheTimeAwayComesFromTheUnscaledClockAndNowFromTheServerClock) {
    OnTheField().Add(&a_);
    journal_.clear();
    // Pauses by hand instead of through Away, so that the server clock can jump between the pause
    // and the return.
    engine_.SetPaused(true);
    serverNow_ = serverNow_ + TimeSpan(0, 0, 30, 0);  // a device clock moved forward meanwhile
    engine_.Step(10.f);
    engine_.SetPaused(false);
    engine_.RunFrame();
    EXPECT_EQ(journal_, (Journal{"backgroundTime 10", "a 10", "save PAUSE"}));
    EXPECT_EQ(a_.told, serverNow_);
}

TEST_F(BackgroundManagerTest, BackAndAwayAgainBeforeAFrameRanIsOneAbsence) {
    OnTheField().Add(&a_);
    journal_.clear();
    // Neither absence alone passes the 100 s limit, but 60 + 60 = 120 does, so the run ends once.
    engine_.SimulateBackground(60);
    engine_.SimulateBackground(60);
    engine_.RunFrame();
    EXPECT_EQ(journal_,
              (Journal{"backgroundTime 120", "gameOver StageMove -1 0", "offlineReward 120", "a 120", "save PAUSE"}));
    EXPECT_EQ(Away(7), (Journal{"backgroundTime 7", "a 7", "save PAUSE"})) << "the next absence starts at its own pause";
}

TEST_F(BackgroundManagerTest, RegistersTheWalletAndItsCountingShelvesWhenMadeAndTellsEachCheckerOnce) {
    // The wallet, then its counting shelves, among them one already listed.
    timeAway_.backgroundCheckers = [this] { return std::vector<Utils::IBackgroundChecker*>{&a_, &b_, &a_}; };
    BackgroundManager& manager = OnTheField();
    // Three entries were listed, but a_ appears twice and counts once.
    EXPECT_EQ(manager.Count(), 2u);
    manager.Add(&c_);
    // Adding a registered checker or null changes nothing: the next journal has one line per
    // checker, in the order they were first added.
    manager.Add(&b_);
    manager.Add(nullptr);
    EXPECT_EQ(Away(3), (Journal{"backgroundTime 3", "a 3", "b 3", "c 3", "save PAUSE"}));

    // A checker that leaves while it is told does not make the next one miss its turn.
    a_.then = [&] { manager.Remove(&a_); };
    EXPECT_EQ(Away(4), (Journal{"backgroundTime 4", "a 4", "b 4", "c 4", "save PAUSE"}));
    manager.Remove(&c_);
    // Also shows that a_ really left during the previous return, not just c_ afterwards.
    EXPECT_EQ(Away(5), (Journal{"backgroundTime 5", "b 5", "save PAUSE"}));
}

TEST_F(BackgroundManagerTest, EmptySlotsLeaveTheReturnToTheCheckersAndTheSave) {
    // The slots are emptied before the manager is made, and 101 s is long enough to reach all
    // three, so the return has to step over each of them.
    timeAway_.setBackgroundTime = nullptr;
    fieldSlots_.gameOver = nullptr;
    fieldSlots_.showOfflineReward = nullptr;
    OnTheField().Add(&a_);
    EXPECT_EQ(Away(101), (Journal{"a 101", "save PAUSE"}));
}

using TimeAwayPlugTest = test::HubFixture;

TEST_F(TimeAwayPlugTest, TheHubMakesBothManagersOnItsObjectWithTheirCheckers) {
    // One object implements both interfaces, so the same wallet can stand in both lists.
    struct Quiet : Utils::IBackgroundChecker, Utils::IDayDiffChecker {
        void WhenBackFromBackground(TimeSpan, DateTime) override {}
        void HandleDayDiff(DateTime, int) override {}
    } wallet;
    Hooks().timeAway.backgroundCheckers = [&] { return std::vector<Utils::IBackgroundChecker*>{&wallet}; };
    Hooks().timeAway.dayDiffCheckers = [&] { return std::vector<Utils::IDayDiffChecker*>{&wallet}; };
    // Plugged before Manager::Init, which is where the hub and its managers come into being.
    Hooks().PlugTimeAwayManagers();
    Hooks().setDefine = {};

    Manager::Init();
    engine::GameObject* hub = engine::GameObject::Find("@Managers");
    ASSERT_NE(Manager::Background(), nullptr);
    ASSERT_NE(Manager::DayDiff(), nullptr);
    // The accessor must return the very component that sits on the hub object, not a second
    // instance.
    EXPECT_EQ(Manager::Background(), hub->GetComponent<BackgroundManager>());
    EXPECT_EQ(Manager::DayDiff(), hub->GetComponent<DayDiffManager>());
    EXPECT_EQ(Manager::Background()->Count(), 1u);
    EXPECT_EQ(Manager::DayDiff()->Count(), 1u);
}

}  // namespace
}  // namespace Managers::Base
