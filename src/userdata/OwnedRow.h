#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/DbField.h"
#include "data/DbRowIndex.h"
#include "data/DbUserModel.h"
#include "userdata/DesignRowCheck.h"
#include "userdata/FirstCopyWatch.h"

namespace Data {

// A per-item table of owned copies: one row per design row of Design, counting copies and
// carrying growth, awakening and the owned flag. T is the row class; it gives the constructor
// (id, count, awakening, growth) and what its rows do once the table is set.
template <class T, class Design>
class OwnedRow : public DbUserModel<T> {
public:
    using Rows = typename DbUserModel<T>::Rows;

    DbField<std::int32_t> Count{0, this->Id(), this};
    DbField<std::int32_t> Awakening{0, this->Id(), this};
    // 0 while the item was never owned, 1 from the first copy on.
    DbField<std::int32_t> Growth{0, this->Id(), this};
    DbField<bool> Have{false, this->Id(), this};
    // The design row with this id, looked up when the table is set.
    const Design* Meta = nullptr;

    // Builds the table, gives every row its design row, then runs each row's own set-up.
    void Set(std::optional<Rows> saved) override {
        DbUserModel<T>::Init(std::move(saved));
        T::ForEach([](T& row) {
            row.Meta = Design::Get(row.Id());
            // A saved value out of range names the row it came from.
            try {
                static_cast<OwnedRow&>(row).OnTableSet();
            } catch (const std::out_of_range& error) {
                throw std::out_of_range("the saved row of " + Design::Binding().Schema().className + " " +
                                        std::to_string(row.Id()) + ": " + error.what());
            }
        });
    }

    // Saved rows stay, but for those of items Design no longer has (their save records stay);
    // every design row without one gets a fresh row after them.
    Rows AdjustDataModification(Rows saved) override {
        return this->AddMissing(WithDesignRows<Design>(std::move(saved)), DesignIds(), Fresh);
    }

protected:
    OwnedRow() = default;
    // A saved row is owned exactly when it has grown.
    OwnedRow(std::int32_t id, std::int32_t count, std::int32_t awakening, std::int32_t growth)
        : DbUserModel<T>(id),
          Count(count, id, this),
          Awakening(awakening, id, this),
          Growth(growth, id, this),
          Have(growth > 0, id, this) {}

    Rows GetInitials() override { return this->AddMissing({}, DesignIds(), Fresh); }

    // The row's work once the table is built and Meta is set.
    virtual void OnTableSet() = 0;

    static void Add(DbField<std::int32_t>& field, std::int32_t amount) { field.SetValue(field.Value() + amount); }

    // While not owned, the first write of Count makes the row owned and runs the kind's step.
    void WatchFirstCopy(std::function<void()> firstCopy) {
        if (Have.Value()) return;
        firstCopy_.Watch(Count, [this, step = std::move(firstCopy)] {
            if (Have.Value()) return;
            Have.SetValue(true);
            step();
        });
    }

private:
    static std::vector<std::int32_t> DesignIds() { return KeysInOrder<Design>(); }
    static std::unique_ptr<T> Fresh(std::int32_t id) { return std::make_unique<T>(id, 0, 0, 0); }

    FirstCopyWatch firstCopy_;
};

}  // namespace Data
