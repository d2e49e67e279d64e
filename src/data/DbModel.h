#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/DbLoadChecker.h"
#include "data/DbParser.h"
#include "data/TableRead.h"

namespace Data {

// A read-only design table: T is both the row class and the table. The table (static, one per
// row class) holds the rows of the asset named after it, keyed by Id and in asset order; lookups
// hand out the shared rows themselves. T declares its columns once, as
//   static const platform::nrbf::RowBinding<T>& Binding();
// which the table tool writes the asset from and Load reads it back with.
template <class T, class U = std::int32_t>
class DbModel {
public:
    U Id{};

    virtual ~DbModel() = default;

    // Reads the table from its asset and counts one step of the load countdown. A table with
    // post-processing overrides this, calls it first and then works on its rows. On a failure the
    // table keeps what it held and the countdown is not stepped.
    virtual void Load() {
        fileName = T::Binding().Schema().assetName;
        Init();
    }

    // A read of the table's asset from that folder, for a worker to run before the load; the next
    // load from the same folder takes its rows instead of reading them again.
    static std::shared_ptr<TableRead> ReadAhead(const engine::Assets& assets) {
        auto read = std::make_shared<TypedTableRead<T, U>>(assets, T::Binding().Schema().assetName);
        readAhead_ = read;
        return read;
    }

    // None when no row has the key.
    static T* Get(const U& index) { return Loaded().Find(index); }

    static std::int32_t Count() { return static_cast<std::int32_t>(Loaded().AllRows().size()); }

    static bool Have(const U& index) { return Get(index) != nullptr; }

    template <std::invocable<T&> Action>
    static void ForEach(Action action) {
        for (const auto& row : Loaded().AllRows()) std::invoke(action, *row);
    }

    // Every row, ordered by order(key, row) ascending (a bool puts false first); ties keep asset order.
    template <class Order, std::invocable<T&> Action>
    requires std::invocable<Order&, const U&, const T&>
    static void ForEach(Order order, Action action) {
        using Rank = std::decay_t<std::invoke_result_t<Order&, const U&, const T&>>;
        std::vector<std::pair<Rank, T*>> ranked;
        for (const auto& row : Loaded().AllRows()) ranked.emplace_back(std::invoke(order, row->Id, *row), row);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [rank, row] : ranked) std::invoke(action, *row);
    }

    // The rows that pass, in asset order.
    template <class Predicate, std::invocable<T&> Action>
    requires std::predicate<Predicate&, const T&>
    static void ForEach(Predicate predicate, Action action) {
        for (const auto& row : Loaded().AllRows()) {
            if (std::invoke(predicate, std::as_const(*row))) std::invoke(action, *row);
        }
    }

    // A new list on every call.
    template <std::predicate<const T&> Predicate>
    static std::vector<T*> GetAll(Predicate predicate) {
        std::vector<T*> found;
        for (const auto& row : Loaded().AllRows()) {
            if (std::invoke(predicate, std::as_const(*row))) found.push_back(row);
        }
        return found;
    }

    // The first row in asset order that passes, not the one with the smallest key; none when none passes.
    template <std::predicate<const T&> Predicate>
    static T* Get(Predicate predicate) {
        for (const auto& row : Loaded().AllRows()) {
            if (std::invoke(predicate, std::as_const(*row))) return row;
        }
        return nullptr;
    }

protected:
    DbModel() = default;
    DbModel(const DbModel&) = default;
    DbModel(DbModel&&) noexcept = default;
    DbModel& operator=(const DbModel&) = default;
    DbModel& operator=(DbModel&&) noexcept = default;

    // Replaces the table with the rows of the asset named fileName, then counts one load step.
    void Init() {
        auto table = std::make_unique<DbDictionary<T, U>>(ReadRows());
        Meta = std::move(table);
        DbLoadChecker::I().Check();
    }

    // Takes the rows that pass off the table, for the one table whose rows the game removes.
    template <std::predicate<const T&> Predicate>
    static void RemoveRows(Predicate predicate) {
        if (!Meta) throw std::logic_error(T::Binding().Schema().className + " is read before it is loaded");
        Meta->RemoveIf(predicate);
    }

    // The table's asset name under "Excels/Generated/", from its declaration.
    static inline std::string fileName;

private:
    // The rows read ahead for this load, or read now when nothing was read ahead from this folder.
    static DbDictionary<T, U> ReadRows() {
        const std::shared_ptr<TypedTableRead<T, U>> ahead = readAhead_.lock();
        readAhead_.reset();
        if (ahead && ahead->Reads(engine::Assets::Shared().root(), fileName)) return ahead->Take();
        return DbParser<T, U>::GetDataAsDictionary(fileName);
    }

    static const DbDictionary<T, U>& Loaded() {
        if (!Meta) throw std::logic_error(T::Binding().Schema().className + " is read before it is loaded");
        return *Meta;
    }

    // None until the table is loaded.
    static inline std::unique_ptr<DbDictionary<T, U>> Meta;
    // The read made ahead of the next load, while its read-ahead lives.
    static inline std::weak_ptr<TypedTableRead<T, U>> readAhead_;
};

}  // namespace Data
