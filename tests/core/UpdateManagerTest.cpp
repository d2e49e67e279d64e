/*
 * Checks that registered objects are updated once a frame in the order they were added, even when
 * the list changes during the pass. Each unit writes its name to a shared list and may then run an
 * action that adds or removes units. A test sets these actions, runs one frame through Pass and
 * compares the names.
 */
#include "core/UpdateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Managers::Base {
namespace {

class UpdateManagerTest : public ::testing::Test {
protected:
    // Notes its name when called, then does what it was told.
    struct Unit : Utils::IUpdateable {
        Unit(std::string unitName, std::vector<std::string>& calls) : name(std::move(unitName)), log(calls) {}
        void OnUpdate() override {
            // Logged before the action runs, so a unit that removes itself still shows up in that
            // pass.
            log.push_back(name);
            if (then) then();
        }
        std::string name;
        std::vector<std::string>& log;
        std::function<void()> then;
    };

    UpdateManagerTest() { updates_ = engine::GameObject::Create("@Managers")->AddComponent<UpdateManager>(); }

    std::vector<std::string> Pass() {
        calls_.clear();
        engine_.RunFrame();
        return calls_;
    }

    engine::Engine engine_;
    UpdateManager* updates_ = nullptr;
    std::vector<std::string> calls_;
    // Declared after calls_, because the units bind a reference to it when they are constructed.
    Unit a_{"a", calls_}, b_{"b", calls_}, c_{"c", calls_}, d_{"d", calls_};
};

using Calls = std::vector<std::string>;

TEST_F(UpdateManagerTest, CallsEachRegisteredObjectOncePerFrameInOrder) {
    // Adding A a second time has no effect: four calls leave three entries, and A keeps its first
    // place.
    for (Unit* unit : {&a_, &b_, &a_, &c_}) updates_->Add(unit);
    EXPECT_EQ(updates_->Count(), 3u);
    EXPECT_EQ(Pass(), (Calls{"a", "b", "c"}));
    updates_->Remove(&b_);
    updates_->Remove(&d_);  // never registered
    EXPECT_EQ(Pass(), (Calls{"a", "c"}));
}

TEST_F(UpdateManagerTest, AnObjectAddedDuringThePassWaitsForTheNextFrame) {
    updates_->Add(&a_);
    // Runs again in the second pass, where B is already registered, so B is still called just
    // once.
    a_.then = [this] { updates_->Add(&b_); };
    EXPECT_EQ(Pass(), (Calls{"a"}));
    EXPECT_EQ(Pass(), (Calls{"a", "b"}));
}

TEST_F(UpdateManagerTest, RemovalsDuringThePassSkipNobodyElse) {
    struct Case {
        const char* what;
        std::function<void()> during;  // run by b
        Calls called;
    };
    for (const Case& c : {
             // Removing B or the earlier A must not shift C out of its turn. Removing C, whose
             // turn has not come, does drop it from this pass.
             Case{"b removes itself", [this] { updates_->Remove(&b_); }, {"a", "b", "c", "d"}},
             Case{"b removes an earlier one", [this] { updates_->Remove(&a_); }, {"a", "b", "c", "d"}},
             Case{"b removes a later one", [this] { updates_->Remove(&c_); }, {"a", "b", "d"}},
             Case{"b removes itself and adds a new one", [this] {
                  updates_->Remove(&b_);
                  updates_->Add(&b_);
              }, {"a", "b", "c", "d"}},
         }) {
        // Removing and adding each unit rebuilds the order a, b, c, d, whatever the previous case
        // left behind.
        for (Unit* unit : {&a_, &b_, &c_, &d_}) {
            updates_->Remove(unit);
            updates_->Add(unit);
        }
        b_.then = c.during;
        EXPECT_EQ(Pass(), c.called) << c.what;
        b_.then = {};
    }
}

}  // namespace
}  // namespace Managers::Base
