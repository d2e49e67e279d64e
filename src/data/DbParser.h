#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/DbMeta.h"
#include "data/EnumColumns.h"
#include "data/FieldText.h"
#include "engine/Assets.h"
#include "platform/nrbf/Conventions.h"
#include "platform/nrbf/RowBinding.h"

namespace Data {

// A design table's rows keyed by Id, kept in the order they came. The rows live in one block that
// never moves, so the pointers lookups hand out stay valid as long as the dictionary.
template <class T, class U>
class DbDictionary {
public:
    using Rows = std::vector<T*>;

    // Throws std::invalid_argument, "<where>: two rows with Id <key>", when two rows share an Id.
    DbDictionary(std::vector<T> rows, const std::string& where) : storage_(std::move(rows)) {
        rows_.reserve(storage_.size());
        index_.reserve(storage_.size());
        for (T& row : storage_) {
            if (!index_.emplace(row.Id, &row).second) {
                throw std::invalid_argument(where + ": two rows with Id " + FieldText(row.Id));
            }
            rows_.push_back(&row);
        }
    }
    // A move keeps the block, and with it the pointers; a copy would not.
    DbDictionary(DbDictionary&&) noexcept = default;
    DbDictionary& operator=(DbDictionary&&) noexcept = default;
    DbDictionary(const DbDictionary&) = delete;
    DbDictionary& operator=(const DbDictionary&) = delete;

    // None when no row has the key.
    T* Find(const U& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }

    const Rows& AllRows() const { return rows_; }

    // Takes off the rows that pass; the others keep their order.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(rows_, [&](T* row) {
            if (!predicate(std::as_const(*row))) return false;
            index_.erase(row->Id);
            return true;
        });
    }

private:
    std::vector<T> storage_;
    Rows rows_;
    std::unordered_map<U, T*> index_;
};

// Turns a design table's asset, a DbMeta<T> graph in MS-NRBF, into its dictionary. The graph is
// read against T's declared columns only, never by the type names it carries.
template <class T, class U>
class DbParser {
public:
    // Throws std::runtime_error when the asset is missing or holds no DbMeta of T's rows, and
    // std::invalid_argument when two rows share an Id.
    static DbDictionary<T, U> GetDataAsDictionary(const std::string& fileName) {
        return GetDataAsDictionary(engine::Assets::Shared(), fileName);
    }

    // The same from another asset folder, for a read on a worker thread while the shared one may change.
    static DbDictionary<T, U> GetDataAsDictionary(const engine::Assets& assets, const std::string& fileName) {
        namespace conventions = platform::nrbf::conventions;
        const std::string path = std::string(conventions::kAssetFolder) + "/" + fileName;
        const auto bytes = assets.ReadBytes(path, {conventions::kAssetExtension});
        if (!bytes) throw std::runtime_error("no asset " + path);

        return DbDictionary<T, U>(Deserialize(*bytes, path).meta, path);
    }

private:
    static DbMeta<T> Deserialize(std::span<const std::uint8_t> bytes, const std::string& path) {
        auto rows = platform::nrbf::ReadRows(bytes, T::Binding());
        if (!rows) throw std::runtime_error(path + ": " + rows.error().message);
        return DbMeta<T>(*std::move(rows));
    }
};

}  // namespace Data
