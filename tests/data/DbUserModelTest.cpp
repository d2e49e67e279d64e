/*
 * Exercises the per-player table that a DbUserModel class keeps for its rows, using the small row
 * types of TestRows.h. A test builds the table with Set, either from nothing or from saved rows,
 * and then reads it through static queries. The table belongs to the row class and outlives the
 * temporary object that Set is called on, so each test that reads rows builds them first. Builds
 * are also measured by the steps they take off the shared DbLoadChecker counter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TestRows.h"
#include "data/DbLoadChecker.h"

namespace {

using Data::DbLoadChecker;
using DataTest::ItemRow;
using DataTest::SingleRow;

using ItemRows = ItemRow::Rows;

// Takes plain pairs because the rows are held by unique_ptr, which cannot be moved out of an
// initializer list.
ItemRows Saved(std::initializer_list<std::pair<int, int>> rows) {
    ItemRows saved;
    for (const auto& [id, count] : rows) saved.push_back(std::make_unique<ItemRow>(id, count));
    return saved;
}

// Collects ids in ForEach order, so a comparison covers the order as well as the content.
std::vector<int> IdsInOrder() {
    std::vector<int> ids;
    ItemRow::ForEach([&](ItemRow& row) { ids.push_back(row.Id()); });
    return ids;
}

// How many load steps an action counted.
template <class Action>
int StepsOf(Action action) {
    // The counter runs down as loads are counted, so before minus after gives a positive number of
    // steps.
    const int before = DbLoadChecker::I().check();
    action();
    return before - DbLoadChecker::I().check();
}

TEST(DbUserModel, NewPlayerGetsTheInitialRows) {
    EXPECT_EQ(StepsOf([] { ItemRow().Set(std::nullopt); }), 1);
    EXPECT_EQ(IdsInOrder(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ItemRow::EntityCount(), 3);
    EXPECT_EQ(ItemRow::Get(2)->count.Value(), 0);

    EXPECT_EQ(StepsOf([] { SingleRow().Set(std::nullopt); }), 1);
    ASSERT_NE(SingleRow::Get(0), nullptr);
    EXPECT_EQ(SingleRow::Get(0)->level.Value(), 1);
}

TEST(DbUserModel, SavedRowsKeepTheirOrderAndGainMissingOnes) {
    // Out of id order, lacking design id 2, and holding id 9 the design no longer has.
    EXPECT_EQ(StepsOf([] { ItemRow().Set(Saved({{3, 30}, {9, 90}, {1, 10}})); }), 1);
    // The saved 3, 9, 1 stay in front, and the missing 2 is appended with its initial count of 0.
    EXPECT_EQ(IdsInOrder(), (std::vector<int>{3, 9, 1, 2}));
    EXPECT_EQ(ItemRow::Get(3)->count.Value(), 30);
    EXPECT_EQ(ItemRow::Get(9)->count.Value(), 90);
    EXPECT_EQ(ItemRow::Get(2)->count.Value(), 0);
    std::vector<int> saves;
    for (ItemRow* row : ItemRow::Saves()) saves.push_back(row->Id());
    EXPECT_EQ(saves, (std::vector<int>{3, 9, 1, 2}));
}

TEST(DbUserModel, QueriesWithNoMatch) {
    ItemRow().Set(Saved({{1, 5}, {2, 0}, {3, 5}}));
    EXPECT_EQ(ItemRow::Get(4), nullptr);
    EXPECT_EQ(ItemRow::Get([](const ItemRow& row) { return row.count.Value() > 9; }), nullptr);
    EXPECT_TRUE(ItemRow::GetAll([](const ItemRow& row) { return row.count.Value() > 9; }).empty());
    EXPECT_FALSE(ItemRow::HaveAny([](const ItemRow& row) { return row.count.Value() > 9; }));

    // Rows 1 and 3 both hold 5; the single-row query returns the first in table order.
    EXPECT_EQ(ItemRow::Get([](const ItemRow& row) { return row.count.Value() == 5; })->Id(), 1);
    EXPECT_EQ(ItemRow::GetAll([](const ItemRow& row) { return row.count.Value() == 5; }).size(), 2u);
    std::vector<int> visited;
    ItemRow::ForEach([](const ItemRow& row) { return row.count.Value() == 0; }, [&](ItemRow& row) { visited.push_back(row.Id()); });
    EXPECT_EQ(visited, std::vector<int>{2});
}

TEST(DbUserModel, DuplicateIdFailsWithoutAStep) {
    // One saved row grows to three, as ids 2 and 3 are filled in; the failed Set must leave that
    // count alone.
    ItemRow().Set(Saved({{1, 7}}));
    EXPECT_EQ(StepsOf([] { EXPECT_THROW(ItemRow().Set(Saved({{2, 1}, {2, 2}})), std::invalid_argument); }), 0);
    // The table still holds the previous build.
    EXPECT_EQ(ItemRow::Get(1)->count.Value(), 7);
    EXPECT_EQ(ItemRow::EntityCount(), 3);
}

TEST(DbUserModel, RowWritesRaiseAnyValueChangedWithTheRowId) {
    ItemRow().Set(std::nullopt);
    ItemRow* row = ItemRow::Get(3);
    std::vector<std::int32_t> ids;
    auto sub = row->AnyValueChanged.Subscribe([&](Data::DbUserModelBase& sender, const Data::DbEventArgs& e) {
        EXPECT_EQ(&sender, row);
        ids.push_back(e.Id);
    });
    row->count.SetValue(4);
    EXPECT_EQ(ids, std::vector<std::int32_t>{3});
}

// Has a table of its own that no test may build, or the check for queries before a build loses its
// subject.
class NeverBuilt : public Data::DbUserModel<NeverBuilt> {
public:
    Rows AdjustDataModification(Rows saved) override { return saved; }

protected:
    Rows GetInitials() override { return OneRow(); }
};

TEST(DbUserModel, QueryBeforeBuildFails) {
    EXPECT_THROW(NeverBuilt::Get(0), std::logic_error);
    EXPECT_THROW(NeverBuilt::EntityCount(), std::logic_error);
}

}  // namespace
