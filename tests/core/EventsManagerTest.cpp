/*
 * Checks how an EventsManager turns writes to watched values into handler calls: a write only asks
 * for a refresh, and the handler runs when a later frame is run. The tests write to fields, run
 * frames through the fixture's engine and compare a refresh counter. They also cover renewed
 * subscriptions, a swapped handler, and a watcher or owner that goes away or is hidden while a
 * refresh is pending.
 */
#include "core/EventsManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/ControllerField.h"
#include "data/DbField.h"
#include "data/DbFieldList.h"
#include "data/DbUserModelBase.h"
#include "data/UIField.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Utils {
namespace {

using engine::GameObject;

// A live row with two fields that announce their writes to it.
class Row : public Data::DbUserModelBase {
public:
    // Passing this ties the field to its row, which is how a watcher of the whole row hears a
    // write to a single field.
    Data::DbField<int> gold{0, 0, this};
    Data::DbField<int> level{1, 0, this};
    Data::DbFieldList<int> slots{{1, 2}, 0, this};
};

class Screen : public engine::Component {};

class EventsManagerTest : public ::testing::Test {
protected:
    EventsManagerTest() { owner_ = GameObject::Create("Screen")->AddComponent<Screen>(); }

    // A watcher of the row's gold field that counts its refreshes.
    std::unique_ptr<EventsManager> WatchGold() {
        EventsManager::Config config;
        config.handler = [this] { ++refreshes_; };
        config.updatedField = {&row_.gold};
        return std::make_unique<EventsManager>(owner_, std::move(config));
    }

    void Frame() { engine_.RunFrame(); }

    // Declared first, so the engine is built before the row and before the constructor body makes
    // the owner object, and is destroyed after the other members.
    engine::Engine engine_;
    Row row_;
    Screen* owner_ = nullptr;
    int refreshes_ = 0;
};

TEST_F(EventsManagerTest, TenWritesInOneFrameRefreshOnceOnTheNextFrame) {
    auto watcher = WatchGold();
    // A refresh asked for by the construction itself would run here and show up in the zero count
    // below.
    Frame();
    for (int i = 0; i < 10; ++i) row_.gold.SetValue(i);
    EXPECT_EQ(refreshes_, 0);  // never inside the write, nor later in the same frame
    Frame();
    EXPECT_EQ(refreshes_, 1);
    // A further frame without a write proves that the request was used up by the refresh.
    Frame();
    EXPECT_EQ(refreshes_, 1);
}

TEST_F(EventsManagerTest, MakingItRefreshesNothingAndReconnectingWithTheHandlerRefreshesOnce) {
    auto watcher = WatchGold();
    Frame();
    EXPECT_EQ(refreshes_, 0);
    watcher->Reconnect(true);
    // The flag stays true from the request until the handler has run, so it shows whether a
    // refresh is pending.
    EXPECT_TRUE(watcher->IsUpdating());
    Frame();
    EXPECT_EQ(refreshes_, 1);
    EXPECT_FALSE(watcher->IsUpdating());
}

TEST_F(EventsManagerTest, ReconnectingAgainAndAgainStillSubscribesOnce) {
    auto watcher = WatchGold();
    // With false the subscriptions are renewed without a request, so the single refresh below
    // comes from the write alone.
    for (int i = 0; i < 3; ++i) watcher->Reconnect(false);
    row_.gold.SetValue(5);
    Frame();
    Frame();
    EXPECT_EQ(refreshes_, 1);
}

TEST_F(EventsManagerTest, ADisposedWatcherHearsNothingButFinishesARefreshAlreadyAsked) {
    auto watcher = WatchGold();
    // The write comes before Dispose, so its request is already pending; Dispose ends the
    // listening but does not cancel that request.
    row_.gold.SetValue(1);
    watcher->Dispose();
    Frame();
    EXPECT_EQ(refreshes_, 1);
    row_.gold.SetValue(2);
    Frame();
    Frame();
    EXPECT_EQ(refreshes_, 1);
}

TEST_F(EventsManagerTest, EveryKindOfWatchedValueAsksForARefresh) {
    Row other;
    Data::UIField<int> selected{0};
    Data::ControllerField<int> power{0};
    EventsManager::Config config;
    config.handler = [this] { ++refreshes_; };
    config.updatedField = {&row_.gold, &row_.slots};
    config.updatedEntity = {&other};
    config.updatedUI = {&selected};
    config.updatedController = {&power};
    // Declared after the values it watches, so it is destroyed before them.
    EventsManager watcher(owner_, std::move(config));

    int expected = 0;
    // Each write gets a frame of its own. Run in one frame, the requests would merge, and a kind
    // that asked for nothing would go unnoticed.
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { row_.gold.SetValue(3); },
             [&] { row_.slots.SetValue(0, 9); },
             [&] { other.level.SetValue(2); },  // any field of a watched row
             [&] { selected.SetValue(1); },
             [&] { power.SetValue(7); },
         }) {
        write();
        Frame();
        EXPECT_EQ(refreshes_, ++expected);
    }
    row_.level.SetValue(4);  // a field of its row that is not watched
    Frame();
    EXPECT_EQ(refreshes_, expected);
}

TEST_F(EventsManagerTest, AWriteByTheHandlerRefreshesOnceMoreOnTheFrameAfter) {
    EventsManager::Config config;
    config.handler = [this] {
        // Writes only on the first refresh; a write on each call would ask for a new refresh every
        // frame without end. Count after the three frames: 1, 2, 2.
        if (++refreshes_ == 1) row_.gold.SetValue(100);
    };
    config.updatedField = {&row_.gold};
    EventsManager watcher(owner_, std::move(config));
    row_.gold.SetValue(1);
    Frame();
    EXPECT_EQ(refreshes_, 1);
    Frame();
    EXPECT_EQ(refreshes_, 2);
    Frame();
    EXPECT_EQ(refreshes_, 2);
}

TEST_F(EventsManagerTest, SetReplacesTheHandlerAndOneKindOfValueAndRefreshesOnce) {
    Data::ControllerField<int> power{0};
    EventsManager::Config config;
    config.handler = [this] { ++refreshes_; };
    config.updatedField = {&row_.gold};
    config.updatedController = {&power};
    EventsManager watcher(owner_, std::move(config));

    int newRefreshes = 0;
    // Set asks for a refresh by itself, so the new handler runs once before anything is written.
    watcher.Set([&] { ++newRefreshes; }, {&row_.level});
    Frame();
    EXPECT_EQ(newRefreshes, 1);
    row_.gold.SetValue(1);  // no longer watched
    Frame();
    EXPECT_EQ(newRefreshes, 1);
    power.SetValue(1);  // another kind, still watched
    // Two watched values are written before one frame, so their requests merge and the count goes
    // from 1 to 2, not 3.
    row_.level.SetValue(2);
    Frame();
    EXPECT_EQ(newRefreshes, 2);
    EXPECT_EQ(refreshes_, 0);

    // The spelled-out vector type selects the watched rows as the kind to replace.
    watcher.Set([&] { ++newRefreshes; }, std::vector<WatchedEntity>{&row_});
    Frame();
    EXPECT_EQ(newRefreshes, 3);
    row_.gold.SetValue(2);  // a field of the watched row
    Frame();
    EXPECT_EQ(newRefreshes, 4);
}

TEST_F(EventsManagerTest, AWatcherWhoseOwnerIsGoneRequestsAndRefreshesNothing) {
    auto watcher = WatchGold();
    row_.gold.SetValue(1);
    GameObject::Destroy(&owner_->gameObject());
    Frame();
    EXPECT_EQ(refreshes_, 0);  // the pending refresh is dropped
    row_.gold.SetValue(2);
    watcher->Reconnect(true);
    Frame();
    Frame();
    EXPECT_EQ(refreshes_, 0);
}

TEST_F(EventsManagerTest, AWatcherDestroyedWithARefreshPendingIsNeverCalled) {
    auto watcher = WatchGold();
    row_.gold.SetValue(1);
    // Unlike Dispose, destroying the watcher also drops the pending refresh.
    watcher.reset();
    Frame();
    row_.gold.SetValue(2);
    Frame();
    EXPECT_EQ(refreshes_, 0);
}

// A pooled screen is hidden and shown again while a refresh is pending: hiding must not leave
// the watcher waiting for good.
TEST_F(EventsManagerTest, AnOwnerHiddenAndShownAgainWithARefreshPendingStillRefreshes) {
    auto watcher = WatchGold();
    watcher->Reconnect(true);
    owner_->gameObject().SetActive(false);
    owner_->gameObject().SetActive(true);
    row_.gold.SetValue(1);
    Frame();
    Frame();
    EXPECT_EQ(refreshes_, 1);

    watcher->Reconnect(true);
    owner_->gameObject().SetActive(false);
    // Frames now pass between the request and the write, so the two no longer merge and the count
    // rises by two, from 1 to 3. Above, both came before the first frame and gave one refresh.
    Frame();
    Frame();
    owner_->gameObject().SetActive(true);
    row_.gold.SetValue(2);
    Frame();
    Frame();
    EXPECT_EQ(refreshes_, 3);
}

}  // namespace
}  // namespace Utils
