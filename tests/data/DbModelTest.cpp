// The design-table framework: lookups over a small table built in the test, and failed loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "data/DbLoadChecker.h"
#include "data/DbModel.h"

namespace {

using Data::DbLoadChecker;
using DataTest::AssetFolder;
using platform::nrbf::RowBinding;

// Each Slot is a table of its own, so a test can start from a table that was never loaded.
template <int Slot>
class DbProbe : public Data::DbModel<DbProbe<Slot>> {
public:
    std::string Name;
    std::int32_t Group = 0;

    // Each Slot has a binding of its own, built on the first call, but all of them name the same
    // row class and the same asset. What a load finds therefore depends on what was last written
    // to the test's asset folder.
    static const RowBinding<DbProbe>& Binding() {
        static const RowBinding<DbProbe> binding{
            "DbProbe", "Probe", {{"Id", &DbProbe::Id}, {"Name", &DbProbe::Name}, {"Group", &DbProbe::Group}}};
        return binding;
    }

    // Keeps the given order and does not look for repeated ids, which the duplicate test depends
    // on. The pair {3, 1} becomes Id 3, Name "row3", Group 1.
    static std::vector<DbProbe> Rows(const std::vector<std::pair<std::int32_t, std::int32_t>>& idsAndGroups) {
        std::vector<DbProbe> rows;
        for (const auto& [id, group] : idsAndGroups) {
            DbProbe row;
            row.Id = id;
            row.Name = "row" + std::to_string(id);
            row.Group = group;
            rows.push_back(row);
        }
        return rows;
    }
};

// The same columns under another row class's name.
struct DbOther : DbProbe<-1> {
    // Hides the inherited binding. The asset name is the same, so a DbProbe load finds what was
    // written with this one and then refuses it for its class name.
    static const RowBinding<DbOther>& Binding() {
        static const RowBinding<DbOther> binding{
            "DbOther", "Probe", {{"Id", &DbOther::Id}, {"Name", &DbOther::Name}, {"Group", &DbOther::Group}}};
        return binding;
    }
};

template <class Table>
std::vector<std::int32_t> VisitedIds(auto&&... arguments) {
    // Without arguments the walk covers the whole table. A function passed in goes before the
    // visitor, and its parameters select the overload: key and row give a sort key, the row alone
    // gives a filter.
    std::vector<std::int32_t> ids;
    Table::ForEach(arguments..., [&](Table& row) { ids.push_back(row.Id); });
    return ids;
}

// The countdown belongs to the whole process and other tests step it too, so tests compare it with
// a reading taken before their load, not with a fixed number.
int Remaining() { return DbLoadChecker::I().check(); }

using Ids = std::vector<std::int32_t>;

// The rows are written as 3, 1, 2, which is neither ascending nor descending, so a lookup that
// went by key order would give a different result.
TEST(DbModel, LookupsFollowTheAssetOrder) {
    using Table = DbProbe<0>;
    AssetFolder assets;
    assets.Write(Table::Binding(), Table::Rows({{3, 1}, {1, 0}, {2, 1}}));
    const int before = Remaining();
    // Load runs on a temporary, yet the rows stay available: they are kept for the class, where
    // the static lookups find them.
    Table().Load();
    EXPECT_EQ(Remaining(), before - 1);

    EXPECT_EQ(Table::Count(), 3);
    ASSERT_NE(Table::Get(1), nullptr);
    EXPECT_EQ(Table::Get(1)->Name, "row1");
    EXPECT_EQ(Table::Get(9), nullptr);
    EXPECT_TRUE(Table::Have(2));
    EXPECT_FALSE(Table::Have(9));

    EXPECT_EQ(VisitedIds<Table>(), (Ids{3, 1, 2}));
    // Boolean order: every false first, each group in asset order.
    EXPECT_EQ(VisitedIds<Table>([](std::int32_t, const Table& row) { return row.Group == 1; }), (Ids{1, 3, 2}));
    // Integer order: ascending, ties in asset order (3 before 1).
    EXPECT_EQ(VisitedIds<Table>([](std::int32_t key, const Table&) { return key % 2; }), (Ids{2, 3, 1}));
    // A function of the row alone filters, so row 1 with its group 0 drops out.
    EXPECT_EQ(VisitedIds<Table>([](const Table& row) { return row.Group == 1; }), (Ids{3, 2}));

    // The first match in asset order, not the smallest key.
    const Table* first = Table::Get([](const Table& row) { return row.Group == 1; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id, 3);
    EXPECT_EQ(Table::Get([](const Table& row) { return row.Group == 7; }), nullptr);

    const std::vector<Table*> all = Table::GetAll([](const Table& row) { return row.Group == 1; });
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Id, 3);
    EXPECT_EQ(all[1]->Id, 2);
    EXPECT_TRUE(Table::GetAll([](const Table&) { return false; }).empty());

    // Lookups hand out the table's own rows.
    EXPECT_EQ(first, Table::Get(3));
    // The visitor gets the stored rows by reference, so group 1 of row 3 becomes 11 in the table
    // itself.
    Table::ForEach([](Table& row) { row.Group += 10; });
    EXPECT_EQ(Table::Get(3)->Group, 11);
}

// An asset without rows is a successful load. Lookups then answer with zero, null or false and do
// not throw, as they would on a table that was not loaded.
TEST(DbModel, EmptyTableAnswersNothing) {
    using Table = DbProbe<1>;
    AssetFolder assets;
    assets.Write(Table::Binding(), std::vector<Table>{});
    Table().Load();

    EXPECT_EQ(Table::Count(), 0);
    EXPECT_TRUE(VisitedIds<Table>().empty());
    EXPECT_EQ(Table::Get(1), nullptr);
    EXPECT_FALSE(Table::Have(1));
    EXPECT_EQ(Table::Get([](const Table&) { return true; }), nullptr);
    EXPECT_TRUE(Table::GetAll([](const Table&) { return true; }).empty());
}

// A failed load raises to its caller, leaves the table unloaded and steps no countdown.
template <class Table>
void ExpectLoadFails(const std::string& fragment) {
    // Needs a table that was not loaded before, because the last checks expect lookups to throw.
    // That is why each failing case uses a Slot of its own.
    const int before = Remaining();
    try {
        Table().Load();
        // Records the failure and carries on, so the countdown and the state of the table are
        // still checked.
        ADD_FAILURE() << "the load did not fail";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
    }
    EXPECT_EQ(Remaining(), before);
    EXPECT_THROW(Table::Count(), std::logic_error);
    EXPECT_THROW(Table::Get(1), std::logic_error);
}

TEST(DbModel, FailedLoadsLeaveTheTableUnloaded) {
    // The cases share one folder and their order matters: the first one needs it empty, before
    // anything is written for Probe.
    AssetFolder assets;
    {
        SCOPED_TRACE("missing asset");
        ExpectLoadFails<DbProbe<2>>("no asset Excels/Generated/Probe");
    }
    {
        SCOPED_TRACE("another row class in the asset");
        // No rows are needed, as the class name in the asset is enough to have it refused.
        assets.Write(DbOther::Binding(), {});
        ExpectLoadFails<DbProbe<3>>("wrong root class");
    }
    {
        SCOPED_TRACE("two rows with one Id");
        // The repeated Id 1 stands on both sides of Id 2, so comparing neighbours alone would not
        // find it.
        assets.Write(DbProbe<4>::Binding(), DbProbe<4>::Rows({{1, 0}, {2, 0}, {1, 5}}));
        ExpectLoadFails<DbProbe<4>>("two rows with Id 1");
    }
    {
        SCOPED_TRACE("not a stream at all");
        // Plain text replaces what the previous case left at this path. The stream is a temporary,
        // so the file is closed before the load opens it.
        std::ofstream(assets.AssetPath("Probe"), std::ios::trunc) << "Id,Name,Group\n1,a,0\n";
        ExpectLoadFails<DbProbe<5>>("Excels/Generated/Probe");
    }
}

// A second load replaces the rows and does not merge them: row 1 is gone. Each successful load
// takes one step, so loading one table twice takes two, while the failed third load changes
// neither the rows nor the countdown.
TEST(DbModel, ReloadReplacesTheRowsAndAFailedOneKeepsThem) {
    using Table = DbProbe<6>;
    AssetFolder assets;
    assets.Write(Table::Binding(), Table::Rows({{1, 0}}));
    const int before = Remaining();
    Table().Load();
    assets.Write(Table::Binding(), Table::Rows({{5, 0}, {6, 0}}));
    Table().Load();
    EXPECT_EQ(Remaining(), before - 2);
    EXPECT_EQ(VisitedIds<Table>(), (Ids{5, 6}));

    assets.Write(DbOther::Binding(), std::vector<DbOther>(1));
    EXPECT_THROW(Table().Load(), std::runtime_error);
    EXPECT_EQ(Remaining(), before - 2);
    EXPECT_EQ(VisitedIds<Table>(), (Ids{5, 6}));
}

// Keyed by text, as the coupon table is.
class DbCode : public Data::DbModel<DbCode, std::string> {
public:
    std::int32_t Uses = 0;

    static const RowBinding<DbCode>& Binding() {
        static const RowBinding<DbCode> binding{"DbCode", "Code", {{"Id", &DbCode::Id}, {"Uses", &DbCode::Uses}}};
        return binding;
    }
};

// Text keys are compared with case: WELCOME and welcome are two rows, and Welcome matches neither.
TEST(DbModel, TextKeys) {
    AssetFolder assets;
    std::vector<DbCode> rows(2);
    rows[0].Id = "WELCOME";
    rows[0].Uses = 1;
    rows[1].Id = "welcome";
    rows[1].Uses = 2;
    assets.Write(DbCode::Binding(), rows);
    DbCode().Load();

    ASSERT_TRUE(DbCode::Have("welcome"));
    EXPECT_EQ(DbCode::Get("welcome")->Uses, 2);
    EXPECT_EQ(DbCode::Get("WELCOME")->Uses, 1);
    EXPECT_FALSE(DbCode::Have("Welcome"));
}

}  // namespace
