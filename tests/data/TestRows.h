/*
 * Two small saved-data tables for tests, both built on DbUserModel. One starts as a single row and
 * hands its saved rows back unchanged, the other passes its rows through AddMissing so that each
 * design id gets one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/DbField.h"
#include "data/DbFieldList.h"
#include "data/DbUserModel.h"

namespace DataTest {

// A single-row table: one row with id 0.
class SingleRow : public Data::DbUserModel<SingleRow> {
public:
    explicit SingleRow(std::int32_t id = 0) : DbUserModel(id) {}

    Data::DbField<int> level{1, Id(), this};
    Data::DbField<int> gold{0, Id(), this};
    Data::DbFieldList<int> slots{{3, 5, 7}, Id(), this};

    Rows AdjustDataModification(Rows saved) override { return saved; }

protected:
    Rows GetInitials() override { return OneRow(); }
};

// A per-item table with one row for every id of its design table.
class ItemRow : public Data::DbUserModel<ItemRow> {
public:
    // Static and mutable, so a test that changes the list changes it for every later user in the
    // same process and should put it back.
    static inline std::vector<int> designIds{1, 2, 3};

    ItemRow() = default;
    ItemRow(std::int32_t id, int startCount) : DbUserModel(id), count(startCount, id, this) {}

    Data::DbField<int> count{0, Id(), this};

    Rows AdjustDataModification(Rows saved) override { return AddMissing(std::move(saved), designIds, Fresh); }

protected:
    Rows GetInitials() override { return AddMissing({}, designIds, Fresh); }

private:
    static std::unique_ptr<ItemRow> Fresh(std::int32_t id) { return std::make_unique<ItemRow>(id, 0); }
};

}  // namespace DataTest
