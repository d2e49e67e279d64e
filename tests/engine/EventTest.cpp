/*
 * Checks what Event does when handlers come, go or raise again while a raise is running. Subscribe
 * returns a Subscription that keeps its handler attached; resetting, replacing or destroying it
 * detaches the handler. A raise leaves out handlers added during it and those removed before their
 * turn. Handlers run in the order they subscribed, which several tests rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace {

using engine::Event;
using engine::Subscription;

TEST(Event, SameHandlerTwiceIsCalledTwiceInOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    auto handler = [&](int v) { calls.push_back("h" + std::to_string(v)); };
    auto a = event.Subscribe(handler);
    auto b = event.Subscribe([&](int v) { calls.push_back("other" + std::to_string(v)); });
    // The same callable subscribed again is a separate entry, so resetting c removes the last call
    // and leaves the first.
    auto c = event.Subscribe(handler);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"h1", "other1", "h1"}));
    c.Reset();
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"h2", "other2"}));
}

TEST(Event, RaiseWithNoHandlersDoesNothing) {
    Event<> event;
    EXPECT_FALSE(event.HasHandlers());
    event.Raise();
    auto sub = event.Subscribe([] {});
    EXPECT_TRUE(event.HasHandlers());
    sub.Reset();
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, HandlerAddedDuringARaiseWaitsForTheNext) {
    Event<> event;
    int late = 0;
    std::optional<Subscription> added;
    auto adder = event.Subscribe([&] {
        // The guard lets just the first raise add a handler, so late counts one handler and
        // reaches 1 on the second raise.
        if (!added) added = event.Subscribe([&] { ++late; });
    });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

// A screen closed by an earlier handler of the same raise is not called by that raise.
TEST(Event, HandlerRemovedDuringARaiseIsNotCalledAgain) {
    struct Screen {
        Screen(Event<>& event, int& calls) : sub(event.Subscribe([&calls] { ++calls; })) {}
        Subscription sub;
    };
    Event<> event;
    int calls = 0;
    std::unique_ptr<Screen> screen;
    // Subscribed before the screen exists, so it runs first and destroys the screen before its
    // handler has a turn.
    auto closer = event.Subscribe([&] { screen.reset(); });
    screen = std::make_unique<Screen>(event, calls);
    event.Raise();
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(calls, 0);
    event.Raise();
    EXPECT_EQ(calls, 0);
}

TEST(Event, HandlerMayRemoveItselfWhileRunning) {
    Event<> event;
    int calls = 0;
    std::optional<Subscription> self;
    self = event.Subscribe([&] {
        ++calls;
        // Drops the subscription while its own handler is still running; the second raise then
        // finds no handler.
        self.reset();
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, NestedRaisesEachTakeTheirOwnHandlers) {
    Event<int> event;
    std::vector<int> seen;
    auto sub = event.Subscribe([&](int depth) {
        seen.push_back(depth);
        // Raises the event from inside its own handler, down to depth 2, so the raises nest as 0,
        // 1, 2.
        if (depth < 2) event.Raise(depth + 1);
    });
    event.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription sub;
    {
        Event<> event;
        sub = event.Subscribe([] {});
        EXPECT_TRUE(sub.IsActive());
    }
    EXPECT_FALSE(sub.IsActive());
    // A reset after the event is gone must do nothing, not reach into the dead event.
    sub.Reset();
}

TEST(Event, MovedSubscriptionKeepsTheHandler) {
    Event<> event;
    int calls = 0;
    Subscription moved;
    {
        auto sub = event.Subscribe([&] { ++calls; });
        // The emptied sub is destroyed at the end of this block and must not detach the handler it
        // gave away.
        moved = std::move(sub);
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    // Assigning an empty subscription drops the one held before, so the second raise calls
    // nothing.
    moved = Subscription();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, OwnerDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    int after = 0;
    // Destroys the event while its Raise is still on the stack, so the raise must not depend on
    // the Event object from here on.
    auto destroy = event->Subscribe([&] { event.reset(); });
    auto next = event->Subscribe([&] { ++after; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    // The later handler still runs, because its own subscription was not reset; losing the event
    // does not cut the raise short.
    EXPECT_EQ(after, 1);
}

}  // namespace
