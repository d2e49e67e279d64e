#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/DbLoadChecker.h"
#include "data/DbUserModelBase.h"
#include "data/FieldText.h"

namespace Data {

// A live user table: T is both the row class and the table. The table (static, one per row
// class) holds every row keyed by its id, in the order of the list that built it; it is built
// once at login from the saved rows or from the row class's initial rows.
template <class T, class U = std::int32_t>
class DbUserModel : public DbUserModelBase {
public:
    using Rows = std::vector<std::unique_ptr<T>>;

    U Id() const { return id_; }

    // Builds the table from the saved rows, or from the initial rows when there are none.
    // A row class with follow-up work over its new rows overrides this and calls Init first.
    virtual void Set(std::optional<Rows> saved) { Init(std::move(saved)); }

    // The saved rows brought up to date with the design tables; normally the same list, extended.
    virtual Rows AdjustDataModification(Rows saved) = 0;

    // None when no row has the id.
    static T* Get(U key) {
        const auto& index = Built().index;
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    }

    // The first matching row, or none.
    template <std::predicate<const T&> Predicate>
    static T* Get(Predicate predicate) {
        for (const auto& row : Built().rows) {
            if (predicate(*row)) return row.get();
        }
        return nullptr;
    }

    template <std::predicate<const T&> Predicate>
    static bool HaveAny(Predicate predicate) {
        return Get(predicate) != nullptr;
    }

    // The action must not rebuild the table.
    template <std::invocable<T&> Action>
    static void ForEach(Action action) {
        for (const auto& row : Built().rows) action(*row);
    }

    template <std::predicate<const T&> Predicate, std::invocable<T&> Action>
    static void ForEach(Predicate predicate, Action action) {
        for (const auto& row : Built().rows) {
            if (predicate(*row)) action(*row);
        }
    }

    template <std::predicate<const T&> Predicate>
    static std::vector<T*> GetAll(Predicate predicate) {
        std::vector<T*> found;
        for (const auto& row : Built().rows) {
            if (predicate(*row)) found.push_back(row.get());
        }
        return found;
    }

    static int EntityCount() { return static_cast<int>(Built().rows.size()); }

    // Every row, for the save snapshot.
    static std::vector<T*> Saves() {
        std::vector<T*> rows;
        for (const auto& row : Built().rows) rows.push_back(row.get());
        return rows;
    }

protected:
    explicit DbUserModel(U id = U{}) : id_(id) {}

    // The rows of a new player.
    virtual Rows GetInitials() = 0;

    // Keys the rows, replaces the table and counts one load step. Two rows with one id throw
    // std::invalid_argument; the table then keeps what it held and no step is counted.
    static void Init(std::optional<Rows> saved) {
        T blank;
        DbUserModel& hooks = blank;
        Rows rows = saved ? hooks.AdjustDataModification(std::move(*saved)) : hooks.GetInitials();
        auto table = std::make_unique<Table>();
        table->index.reserve(rows.size());
        for (const auto& row : rows) {
            if (!row) throw std::invalid_argument("user table given an empty row");
            if (!table->index.emplace(row->Id(), row.get()).second) {
                throw std::invalid_argument("user table given two rows with id " + FieldText(row->Id()));
            }
        }
        table->rows = std::move(rows);
        data_ = std::move(table);
        DbLoadChecker::I().Check();
    }

    // A single-row table's rows.
    template <class... Args>
    static Rows OneRow(Args&&... args) {
        Rows rows;
        rows.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return rows;
    }

    // Appends makeRow(id) for every id, in order, that no row carries; removes nothing. With no
    // rows it gives the initial rows of a per-item table.
    template <class Ids, class MakeRow>
    static Rows AddMissing(Rows rows, const Ids& ids, MakeRow makeRow) {
        std::unordered_set<U> held;
        for (const auto& row : rows) held.insert(row->Id());
        for (const auto& id : ids) {
            if (!held.contains(U(id))) rows.push_back(makeRow(U(id)));
        }
        return rows;
    }

private:
    struct Table {
        Rows rows;
        std::unordered_map<U, T*> index;
    };

    static const Table& Built() {
        if (!data_) throw std::logic_error("user table queried before it was built");
        return *data_;
    }

    static inline std::unique_ptr<Table> data_;
    U id_;
};

}  // namespace Data
