/*
 * Checks how a Pooling list makes, hands out, takes back and forgets its row components.
 * Initialize fills the list from a template under a parent, Collect marks a free row as used and
 * activates it, and Release makes it free and inactive again. Two pools are involved: the list
 * under test keeps the rows it made, while the pool manager's pool of idle instances supplies the
 * game objects behind them.
 */
#include "core/Pooling.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/HubFixture.h"
#include "core/PoolManager.h"
#include "core/PoolingObject.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Features::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class PoolRow : public PoolingObject {};

// Overrides the name prefix; PoolRow keeps the default, which leaves just the index as the row's
// name.
class NamedRow : public PoolingObject {
public:
    std::string objectName() const override { return "Row"; }
};

class RowPoolTest : public Managers::test::HubFixture {
protected:
    static constexpr const char* kPath = "Prefabs/UI/SubItem/UI_PoolRow";

    RowPoolTest() {
        // Scale 3 and rotation 45 differ from the values the rows must end up with, so the
        // transform checks pass only if making a row resets both.
        WriteTemplate(kPath, R"("poolable": true, "transform": {"scale": [3, 3, 1], "rotation": 45})");
        parent_ = GameObject::Create("Content");
        // An offset parent makes local and world positions differ, which the world placement test
        // depends on.
        parent_->transform().localPosition = {100, 200, 0};
    }

    // Three free rows under the content.
    Pooling<PoolRow>& Three() { return pool_.Initialize(3, kPath, parent_, false); }

    // Reads the used flags in pool order, so a test can compare the whole list at once.
    static std::vector<bool> States(const Pooling<PoolRow>& pool) {
        std::vector<bool> states;
        for (PoolRow* row : pool) states.push_back(row->isUsing());
        return states;
    }

    GameObject* parent_;
    Pooling<PoolRow> pool_;
};

TEST_F(RowPoolTest, MakesNamedFreeRowsFromTheTemplatePreloadedAtLogin) {
    // The login's preloading leaves five idle rows in the template's pool.
    Managers::Base::ResourceManager& resources = *Managers::Manager::Resource();
    // Destroying instances of a poolable template returns them to its pool, so making five and
    // destroying them leaves five idle.
    resources.Destroy(resources.Instantiate("UI/SubItem/UI_PoolRow", 5));
    const Pool& preloaded = *Managers::Manager::Pool()->Find("UI_PoolRow");
    ASSERT_EQ(preloaded.IdleCount(), 5u);
    std::vector<std::string> told;
    // Subscribed before the rows are made, since the callback runs during Initialize. It reads the
    // name at that moment, so it also shows that a row is named before it is announced.
    const engine::Subscription subscription =
        pool_.OnObjectCreationCallBack.Subscribe([&](PoolRow& row) { told.push_back(row.gameObject().Name()); });

    Three();

    // Three of the five idle instances were reused: 5 - 3 = 2.
    EXPECT_EQ(preloaded.IdleCount(), 2u);
    ASSERT_EQ(pool_.size(), 3u);
    EXPECT_EQ(told, (std::vector<std::string>{"0", "1", "2"}));
    for (PoolRow* row : pool_) {
        EXPECT_EQ(row->gameObject().parent(), parent_);
        EXPECT_FALSE(row->isUsing());
        EXPECT_FALSE(row->gameObject().activeSelf());
        EXPECT_EQ(row->transform().localScale, Vector3::One());
        EXPECT_EQ(row->transform().localEulerAngles, Vector3{});
        EXPECT_EQ(row->transform().localPosition, Vector3{});
    }

    Pooling<NamedRow> named;
    // With true as the last argument the rows start in use and active. The name is the prefix
    // followed by the index, so the second row is "Row1".
    named.Initialize(2, kPath, parent_, true);
    EXPECT_EQ(named[1]->gameObject().Name(), "Row1");
    EXPECT_TRUE(named[1]->isUsing());
    EXPECT_TRUE(named[1]->gameObject().activeSelf());
}

TEST_F(RowPoolTest, CollectHandsOutTheFirstFreeRowInPoolOrder) {
    Three();
    GameObject* other = GameObject::Create("Other");
    for (int i = 0; i < 3; ++i) pool_.Collect();
    // With all three in use, freeing the middle one leaves index 1 as the sole candidate for the
    // next Collect.
    pool_.Release(pool_[1]);

    PoolRow* row = pool_.Collect(other, Vector3{5, 6, 0});

    EXPECT_EQ(row, pool_[1]);
    EXPECT_TRUE(row->isUsing());
    EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_EQ(row->gameObject().parent(), other);
    EXPECT_EQ(row->transform().localPosition, (Vector3{5, 6, 0}));
    EXPECT_TRUE(pool_.GetAllWithState(false).empty());
    EXPECT_EQ(pool_.GetAllWithState(true).size(), 3u);
}

TEST_F(RowPoolTest, CollectPlacesByWorldPositionWhenAsked) {
    Three();
    // A null parent keeps the row under the pool's own parent, and false makes the position a
    // world one. With the parent at (100, 200), world (150, 250) becomes local (50, 50).
    PoolRow* row = pool_.Collect(nullptr, Vector3{150, 250, 0}, false);
    EXPECT_EQ(row->gameObject().parent(), parent_);
    EXPECT_EQ(row->transform().position(), (Vector3{150, 250, 0}));
    EXPECT_EQ(row->transform().localPosition, (Vector3{50, 50, 0}));
}

TEST_F(RowPoolTest, AFullPoolGrowsOnlyWhenAllowed) {
    Three();
    for (int i = 0; i < 3; ++i) pool_.Collect();

    pool_.createMoreIfNeeded = false;
    // A refused Collect answers null and must leave the size and the used flags as they were.
    EXPECT_EQ(pool_.Collect(), nullptr);
    EXPECT_EQ(pool_.size(), 3u);
    EXPECT_EQ(States(pool_), (std::vector<bool>{true, true, true}));

    pool_.createMoreIfNeeded = true;
    PoolRow* added = pool_.Collect();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(pool_.size(), 4u);
    // The new row is appended, so its index and its name are both 3.
    EXPECT_EQ(pool_[3], added);
    EXPECT_EQ(added->gameObject().Name(), "3");
    EXPECT_TRUE(added->isUsing());
}

TEST_F(RowPoolTest, ReleasingKeepsTheRowAndReleasingNothingDoesNothing) {
    Three();
    EXPECT_TRUE(pool_.GetAllWithState(true).empty());
    PoolRow* row = pool_.Collect();
    // Releasing null must not free the row that was just collected.
    pool_.Release(nullptr);
    EXPECT_EQ(States(pool_), (std::vector<bool>{true, false, false}));

    pool_.Release(row);

    EXPECT_TRUE(row->IsAlive());
    EXPECT_FALSE(row->gameObject().activeSelf());
    EXPECT_EQ(pool_.GetAllWithState(false).size(), 3u);
}

TEST_F(RowPoolTest, InitializingAgainForgetsTheRowsWithoutDestroyingThem) {
    Three();
    PoolRow* old = pool_[0];
    // The list starts over: numbering begins at 0 again, and the earlier rows stay alive but are
    // no longer reachable through the pool.
    pool_.Initialize(1, kPath, parent_, false);
    ASSERT_EQ(pool_.size(), 1u);
    EXPECT_NE(pool_[0], old);
    EXPECT_EQ(pool_[0]->gameObject().Name(), "0");
    EXPECT_TRUE(old->IsAlive());
}

// A template that was never pooled and preloaded leaves nothing to set up: an error naming it.
TEST_F(RowPoolTest, AnUnresolvedTemplateIsAnErrorNamingItsPath) {
    const std::string missing = "Prefabs/UI/SubItem/UI_Missing_Item";
    // Gives back the error's text, or "no error" if the call succeeds. Other exception types pass
    // through and fail the test.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([&] { pool_.Initialize(2, missing, parent_, false); }).find(missing), std::string::npos);
    // The failed call must not leave a partly made row under the parent.
    EXPECT_EQ(parent_->childCount(), 0u);

    // This overload takes no count and makes no rows, so a missing template shows up only when the
    // first Collect has to grow the list. That failure adds no row either.
    pool_.Initialize(missing, parent_);
    EXPECT_NE(message([&] { pool_.Collect(); }).find(missing), std::string::npos);
    EXPECT_EQ(pool_.size(), 0u);
}

}  // namespace
}  // namespace Features::test
