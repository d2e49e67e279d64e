/*
 * Pins down which events a write to a row's fields raises, in what order, from which sender and
 * with which id. A Recorder owns one row, listens to its fields, to one list element and to the
 * row itself, and appends each event as text, so a whole cascade compares as a list of strings.
 * The table-driven test gives each case a fresh Recorder. The tests after it look at how fields
 * are bound to rows, at writes that fail midway, and at two standalone field types whose handlers
 * take no arguments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestRows.h"
#include "data/ControllerField.h"
#include "data/UIField.h"

namespace {

using Data::DbEventArgs;
using Data::DbFieldBase;
using Data::DbUserModelBase;
using DataTest::SingleRow;

// Records every event of one row as "who:id", naming each sender.
struct Recorder {
    // The handlers capture this and references into row, so a Recorder has to stay at the address
    // where it was built. Of the list's elements only the one at index 1 is heard by name; a write
    // to another element would show up as row and list events alone.
    explicit Recorder(std::int32_t rowId) : row(rowId) {
        Listen(row.level, "level");
        Listen(row.gold, "gold");
        Listen(row.slots, "slots");
        Listen(*row.slots.Value()[1], "slot1");
        subscriptions.push_back(row.AnyValueChanged.Subscribe([this](DbUserModelBase& sender, const DbEventArgs& e) {
            // A question mark after the name marks an event sent by some other object, so a wrong
            // sender fails the same string comparison as a wrong order.
            Record(&sender == &row ? "row" : "row?", e.Id);
        }));
    }

    // The name is captured by value because the parameter ends with this call, while the field is
    // captured by reference because its address is what the sender is compared with.
    void Listen(DbFieldBase& field, std::string name) {
        subscriptions.push_back(field.ValueChanged.Subscribe([this, &field, name](DbFieldBase& sender, const DbEventArgs& e) {
            Record(&sender == &field ? name : name + "?", e.Id);
        }));
    }

    void Record(const std::string& who, std::int32_t id) { events.push_back(who + ":" + std::to_string(id)); }

    SingleRow row;
    std::vector<std::string> events;
    // Declared after row and events, so it is destroyed before them, while the row the
    // subscriptions were taken from still exists.
    std::vector<engine::Subscription> subscriptions;
};

// One write and the complete list of events it must cause; an extra event fails the case just as a
// missing one does.
struct EventCase {
    const char* name;
    std::int32_t rowId;
    std::function<void(Recorder&)> act;
    std::vector<std::string> expected;
};

TEST(DbFieldEvents, OrderOfEveryWrite) {
    const std::vector<EventCase> cases = {
        {"field write: field then row, both with the row id", 7,
         [](Recorder& r) { r.row.level.SetValue(2); }, {"level:7", "row:7"}},
        {"same value twice raises twice", 7,
         [](Recorder& r) { r.row.level.SetValue(1); r.row.level.SetValue(1); },
         {"level:7", "row:7", "level:7", "row:7"}},
        {"element write: element, row, list, row", 0,
         [](Recorder& r) { r.row.slots.SetValue(1, 9); }, {"slot1:0", "row:0", "slots:0", "row:0"}},
        {"element write by predicate", 0,
         [](Recorder& r) { r.row.slots.SetValue([](int v) { return v == 5; }, 9); },
         {"slot1:0", "row:0", "slots:0", "row:0"}},
        {"predicate matching nothing raises nothing", 0,
         [](Recorder& r) { r.row.slots.SetValue([](int v) { return v == 4; }, 9); }, {}},
        {"list replaced: list then row", 3,
         [](Recorder& r) { r.row.slots.SetValue(Data::DbFieldList<int>::Elements{}); }, {"slots:3", "row:3"}},
        {"add raises the list only", 0,
         [](Recorder& r) { r.row.slots.Add(std::make_unique<Data::DbField<int>>(4)); }, {"slots:0"}},
        {"remove of no field raises nothing", 0, [](Recorder& r) { r.row.slots.Remove(nullptr); }, {}},
        {"remove of a stranger still raises the list", 0,
         [](Recorder& r) {
             // Holds 5 like the middle element but is not in the list, so nothing is taken out and
             // the list event comes anyway.
             Data::DbField<int> stranger(5);
             r.row.slots.Remove(&stranger);
         },
         {"slots:0"}},
        {"value updated carries the caller's id", 0, [](Recorder& r) { r.row.slots.ValueUpdated(42); }, {"slots:42"}},
        {"a handler's write completes before the outer row event", 7,
         [](Recorder& r) {
             // Subscribed after the recorder's own level handler, so level:7 is noted first. The
             // gold write then runs to its end (gold:7, row:7) before the level write goes on to
             // its own row:7.
             auto nested = r.row.level.ValueChanged.Subscribe([&r](DbFieldBase&, const DbEventArgs&) { r.row.gold.SetValue(1); });
             r.row.level.SetValue(2);
         },
         {"level:7", "gold:7", "row:7", "row:7"}},
        {"a listener's rebinding is seen by the row event", 7,
         [](Recorder& r) {
             // The id changes between the two events of one write: the field event already carries
             // 7, and the row event takes the id afresh and carries 8.
             auto rebind = r.row.level.ValueChanged.Subscribe([&r](DbFieldBase&, const DbEventArgs&) { r.row.level.SetId(8, &r.row); });
             r.row.level.SetValue(2);
         },
         {"level:7", "row:8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder(c.rowId);
        c.act(recorder);
        EXPECT_EQ(recorder.events, c.expected);
    }
}

TEST(DbFieldEvents, ElementsOfABuiltListCarryTheListRowAndId) {
    SingleRow row(4);
    for (const auto& element : row.slots.Value()) {
        EXPECT_EQ(element->Id(), 4);
        EXPECT_EQ(element->Model(), &row);
    }
}

// Add does not rebind what it is given. The field was made for the other row with id 9, and a
// write after the move into this row's list still reports there.
TEST(DbFieldEvents, AddedFieldKeepsItsOwnBinding) {
    SingleRow row(4);
    SingleRow other(9);
    auto added = std::make_unique<Data::DbField<int>>(1, 9, &other);
    // Taken before the move, since the unique_ptr is empty afterwards; the field keeps its address
    // under its new owner.
    Data::DbField<int>* field = added.get();
    row.slots.Add(std::move(added));
    int otherRowEvents = 0;
    auto sub = other.AnyValueChanged.Subscribe([&](DbUserModelBase&, const DbEventArgs& e) {
        EXPECT_EQ(e.Id, 9);
        ++otherRowEvents;
    });
    field->SetValue(2);
    EXPECT_EQ(otherRowEvents, 1);
}

// A field built without a row raises its own event with id 0. Binding it later returns the same
// field, keeps the value 4 and raises nothing, so ids still has its single entry.
TEST(DbFieldEvents, UnboundFieldReachesOnlyItsOwnListeners) {
    Data::DbField<int> field(3);
    std::vector<std::int32_t> ids;
    auto sub = field.ValueChanged.Subscribe([&](DbFieldBase&, const DbEventArgs& e) { ids.push_back(e.Id); });
    field.SetValue(4);
    EXPECT_EQ(field.Value(), 4);
    EXPECT_EQ(ids, std::vector<std::int32_t>{0});
    SingleRow row(5);
    EXPECT_EQ(&field.SetId(5, &row), &field);
    EXPECT_EQ(field.Value(), 4);
    EXPECT_EQ(ids.size(), 1u);
}

// The value is stored before the handlers run, so 5 stays although the write throws. The exception
// ends the raise at once: neither the later handler nor the row event is reached.
TEST(DbFieldEvents, FailingHandlerEndsTheWriteAfterStoring) {
    Recorder recorder(7);
    auto failing = recorder.row.level.ValueChanged.Subscribe([](DbFieldBase&, const DbEventArgs&) {
        throw std::runtime_error("listener failed");
    });
    auto after = recorder.row.level.ValueChanged.Subscribe([&](DbFieldBase&, const DbEventArgs&) { recorder.Record("after", 0); });
    EXPECT_THROW(recorder.row.level.SetValue(5), std::runtime_error);
    EXPECT_EQ(recorder.row.level.Value(), 5);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"level:7"});
    // The next write starts a fresh raise.
    failing.Reset();
    recorder.row.level.SetValue(6);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"level:7", "level:7", "after:0", "row:7"}));
}

// The list has three elements, so 3 and -1 lie just outside it on either side. The index is
// checked before anything is stored or raised.
TEST(DbFieldEvents, OutOfRangeElementWriteStoresAndRaisesNothing) {
    Recorder recorder(0);
    EXPECT_THROW(recorder.row.slots.SetValue(3, 1), std::out_of_range);
    EXPECT_THROW(recorder.row.slots.SetValue(-1, 1), std::out_of_range);
    EXPECT_EQ(recorder.row.slots.ToList(), (std::vector<int>{3, 5, 7}));
    EXPECT_TRUE(recorder.events.empty());
}

TEST(OwnedValueFields, ControllerFieldRaisesOnEveryWrite) {
    Data::ControllerField<bool> claimable(false);
    EXPECT_TRUE(claimable.check);
    int calls = 0;
    auto sub = claimable.ValueChanged.Subscribe([&] { ++calls; });
    claimable.SetValue(false);
    EXPECT_EQ(calls, 1);
    // A write leaves check as it finds it: cleared here, it is still false after the next
    // SetValue.
    claimable.check = false;
    claimable.SetValue(true);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(claimable.check);
    EXPECT_TRUE(claimable.Value());
}

// Subscribing does not replay the current value. The first call comes with the first write, even
// one that puts 3 over 3.
TEST(OwnedValueFields, UIFieldCallsOnlyOnWrites) {
    int calls = 0;
    Data::UIField<int> slot(3);
    auto sub = slot.ValueChanged.Subscribe([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    slot.SetValue(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(slot.Value(), 3);
}

}  // namespace
