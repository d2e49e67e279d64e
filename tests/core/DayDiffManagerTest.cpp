/*
 * Checks how the day change reaches the registered checkers: who gets registered, in what order
 * they run, and what happens when the list changes or another day change starts in the middle of a
 * pass. Each Checker writes its name to one shared log, so a test reads the call order from the
 * list that Run returns. A test sets any hook first, then calls Make, adds checkers and calls Run.
 */
#include "core/DayDiffManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeAwayHooks.h"
#include "core/TimeAwaySlots.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Managers::Base {
namespace {

using platform::DateTime;
using Calls = std::vector<std::string>;

DateTime Utc(int year, int month, int day, int hour = 0) {
    return DateTime(year, month, day, hour, 0, 0, 0, platform::DateTimeKind::Utc);
}

class DayDiffManagerTest : public ::testing::Test {
protected:
    // Notes its name and what it was handed, then does what it was told.
    struct Checker : Utils::IDayDiffChecker {
        // Keeps a reference to the log, so the log must outlive the checker.
        Checker(std::string checkerName, Calls& calls) : name(std::move(checkerName)), log(calls) {}
        void HandleDayDiff(DateTime now, int dayDiff) override {
            log.push_back(name);
            handed.emplace_back(now, dayDiff);
            // Comes after the call is logged, so a checker that removes itself or starts a nested
            // pass still appears before what it causes.
            if (then) then();
        }
        std::string name;
        Calls& log;
        std::vector<std::pair<DateTime, int>> handed;
        std::function<void()> then;
    };

    // A checker hook has to be set before this call, because registration happens while the
    // manager is made.
    DayDiffManager& Make() {
        manager_ = engine::GameObject::Create("@Managers")->AddComponent<DayDiffManager>();
        return *manager_;
    }

    void Unmake() { engine::GameObject::Destroy(&manager_->gameObject()); }

    // Clears the log first, so the result covers one pass. A nested pass has to call the manager
    // directly, or the outer pass's names would be lost.
    Calls Run(DateTime now = Utc(2024, 3, 1), int dayDiff = 1) {
        calls_.clear();
        manager_->HandleDayDiff(now, dayDiff);
        return calls_;
    }

    engine::Engine engine_;
    DayDiffManager* manager_ = nullptr;
    // Declared before the checkers that refer to it, so it is built before them and destroyed
    // after them.
    Calls calls_;
    CoreTest::TimeAwaySlots timeAway_;
    Checker a_{"a", calls_}, b_{"b", calls_}, c_{"c", calls_}, d_{"d", calls_};
};

TEST_F(DayDiffManagerTest, RegistersTheCheckersItIsGivenInTheirOrderWhenMadeSkippingRowsNotMade) {
    // A row not made yet is null; one listed twice is registered once.
    timeAway_.dayDiffCheckers = [this] { return std::vector<Utils::IDayDiffChecker*>{&c_, &a_, nullptr, &b_, &a_}; };
    EXPECT_EQ(Make().Count(), 3u);
    EXPECT_EQ(Run(), (Calls{"c", "a", "b"}));
}

TEST_F(DayDiffManagerTest, HandsEveryCheckerTheServerTimeAndDayCountAlsoOnTheSameDay) {
    struct Case {
        const char* name;
        DateTime now;
        int dayDiff;
    };
    Make();
    EXPECT_TRUE(Run().empty()) << "no checker, nothing runs";
    // a_ is added twice and null once, yet the passes below call a_ and b_ once each.
    for (Checker* checker : {&a_, &b_, &a_}) manager_->Add(checker);
    manager_->Add(nullptr);
    for (const Case& c : {
             // Each later day count is the distance from the row above: 11 March to 1 April is 21.
             // The manager hands it on unchanged, even 0 and -1.
             Case{"the same day", Utc(2024, 3, 4, 23), 0},
             Case{"the next day", Utc(2024, 3, 5, 0), 1},
             Case{"a new week", Utc(2024, 3, 11, 0), 6},
             Case{"a new month", Utc(2024, 4, 1, 0), 21},
             Case{"a clock set back", Utc(2024, 3, 31, 0), -1},
         }) {
        a_.handed.clear();
        b_.handed.clear();
        EXPECT_EQ(Run(c.now, c.dayDiff), (Calls{"a", "b"})) << c.name;
        const std::vector<std::pair<DateTime, int>> once{{c.now, c.dayDiff}};
        EXPECT_EQ(a_.handed, once) << c.name;
        EXPECT_EQ(b_.handed, once) << c.name;
    }
    manager_->Remove(&a_);
    manager_->Remove(&d_);  // never registered
    EXPECT_EQ(Run(), (Calls{"b"}));
}

TEST_F(DayDiffManagerTest, ACheckerThatChangesTheListWhileItRunsMakesNoOtherMissItsTurn) {
    struct Case {
        const char* name;
        Checker* acting;
        std::function<void()> action;
        Calls first, second;
    };
    for (const Case& c : {
             Case{"the first leaves", &a_, [this] { manager_->Remove(&a_); }, {"a", "b", "c"}, {"b", "c"}},
             Case{"a middle one leaves", &b_, [this] { manager_->Remove(&b_); }, {"a", "b", "c"}, {"a", "c"}},
             Case{"the last leaves", &c_, [this] { manager_->Remove(&c_); }, {"a", "b", "c"}, {"a", "b"}},
             Case{"one adds another, who runs in the same pass", &b_, [this] { manager_->Add(&d_); },
                  {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
             Case{"one removes the next, who does not run", &a_, [this] { manager_->Remove(&b_); }, {"a", "c"},
                  {"a", "c"}},
         }) {
        Make();
        for (Checker* checker : {&a_, &b_, &c_}) manager_->Add(checker);
        // The actions read manager_ when they run, so each case acts on its own manager. The
        // action stays set for the second pass, where removing or adding the same checker again
        // changes nothing.
        c.acting->then = c.action;
        EXPECT_EQ(Run(), c.first) << c.name;
        EXPECT_EQ(Run(), c.second) << c.name;
        c.acting->then = nullptr;
        Unmake();
    }
}

TEST_F(DayDiffManagerTest, ADayChangeStartedByACheckerRunsWholeInsideTheOuterOne) {
    // The wallet's pass reset saves locally, and every local save runs the day change.
    Make();
    for (Checker* checker : {&a_, &b_, &c_}) manager_->Add(checker);
    bool nested = false;
    b_.then = [&] {
        // Lets only the first visit start a nested pass; without it b_ would recurse without end.
        if (std::exchange(nested, true)) return;
        manager_->HandleDayDiff(Utc(2024, 3, 1), 1);
    };
    // The outer a and b, then the whole nested a, b, c, and at last the outer pass resumes with c.
    EXPECT_EQ(Run(), (Calls{"a", "b", "a", "b", "c", "c"}));
}

}  // namespace
}  // namespace Managers::Base
