#pragma once

// Design rules over a table's rows, written once and applied twice: by the table tool to the
// rows of a table source, and by the data check to the loaded table.
//
// A table with rules declares
//   static std::vector<RowProblem> CheckRows(const RowList<T>& rows);
// and, when its rows name rows of tables loaded before it, also
//   static std::vector<std::string> CheckLinks();
// which only the data check runs, since the tool sees one table at a time.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "data/DesignTableList.h"
#include "data/EnumColumns.h"
#include "data/FieldText.h"
#include "data/TableChecks.h"
#include "data/TextIds.h"
#include "platform/nrbf/TableCompiler.h"

namespace Data {

using platform::nrbf::RowProblem;

// The rows of a table in table order.
template <class T>
using RowList = std::vector<const T*>;

// The row of a finding about the table as a whole, such as a missing key.
inline constexpr std::size_t kWholeTable = static_cast<std::size_t>(-1);

template <class T>
concept HasRowRules = requires(const RowList<T>& rows) {
    { T::CheckRows(rows) } -> std::same_as<std::vector<RowProblem>>;
};

template <class T>
concept HasLinks = requires {
    { T::CheckLinks() } -> std::same_as<std::vector<std::string>>;
};

template <class T>
using KeyOf = std::remove_cvref_t<decltype(std::declval<const T&>().Id)>;

// The ids run first, first + 1, ... in table order, as readers that step by id need.
template <class T>
std::vector<RowProblem> ConsecutiveIds(const RowList<T>& rows, std::int32_t first) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int32_t expected = first + static_cast<std::int32_t>(i);
        if (rows[i]->Id != expected) {
            problems.push_back({i, "Id",
                                "ids must run " + std::to_string(first) + ", " + std::to_string(first + 1) +
                                    ", ... in order; expected " + std::to_string(expected)});
            break;
        }
    }
    if (rows.empty())
        problems.push_back({kWholeTable, "Id", "the table has no rows; it needs a row " + std::to_string(first)});
    return problems;
}

template <class T>
bool HasKey(const RowList<T>& rows, const KeyOf<T>& key) {
    for (const T* row : rows) {
        if (row->Id == key) return true;
    }
    return false;
}

// A finding when no row has the key; why says who reads it.
template <class T>
std::vector<RowProblem> RequireKey(const RowList<T>& rows, const KeyOf<T>& key, const std::string& why) {
    if (HasKey(rows, key)) return {};
    return {{kWholeTable, "Id", "the table has no row " + FieldText(key) + ", which " + why}};
}

// A row for every member of the key's enumeration.
template <class T>
std::vector<RowProblem> EveryMemberKeyed(const RowList<T>& rows) {
    using Key = KeyOf<T>;
    std::vector<RowProblem> problems;
    for (const auto& member : Utils::EnumMembers<Key>()) {
        if (!HasKey(rows, member.value)) {
            problems.push_back({kWholeTable, "Id",
                                "the table has no row for " + EnumTypeName<Key>() + " " + std::string(member.name)});
        }
    }
    return problems;
}

template <class T>
void Append(std::vector<T>& to, std::vector<T> more) {
    for (T& item : more) to.push_back(std::move(item));
}

// The table's rules as the table tool runs them over the typed rows of its source. The tool can
// only place a finding on a row, so a whole-table finding is shown on the first row, and is left
// to the data check when the source has no rows.
template <class T>
platform::nrbf::TableCheck RowRulesForTool() {
    return [](const std::vector<platform::nrbf::Cells>& cells) {
        std::vector<T> rows;
        rows.reserve(cells.size());
        for (const auto& row : cells) rows.push_back(T::Binding().FromCells(platform::nrbf::Cells(row)));
        RowList<T> list;
        for (const T& row : rows) list.push_back(&row);
        std::vector<RowProblem> problems;
        for (RowProblem& problem : T::CheckRows(list)) {
            if (problem.row == kWholeTable) {
                if (rows.empty()) continue;
                problem.row = 0;
            }
            problems.push_back(std::move(problem));
        }
        return problems;
    };
}

// The data check of a loaded table: its text rules over the texts the rows keep (a stale or
// hand-made asset may hold a text the tool would refuse), its row rules, then its links. One line
// per problem, naming the row by its key; a check that cannot run says why.
template <class T>
std::vector<std::string> CheckTable(const platform::nrbf::TableCheck& texts = {}) {
    std::vector<std::string> problems;
    try {
        if (texts) {
            std::vector<platform::nrbf::Cells> cells;
            T::ForEach([&](T& row) { cells.push_back(T::Binding().ToCells(row)); });
            for (const RowProblem& problem : texts(cells)) problems.push_back(problem.column + ": " + problem.message);
        }
        if constexpr (HasRowRules<T>) {
            RowList<T> rows;
            T::ForEach([&](T& row) { rows.push_back(&row); });
            for (const RowProblem& problem : T::CheckRows(rows)) {
                std::string where;
                if (problem.row != kWholeTable) where = "row " + FieldText(rows.at(problem.row)->Id) + ", ";
                if (!problem.column.empty()) where += problem.column + ": ";
                problems.push_back(where + problem.message);
            }
        }
        if constexpr (HasLinks<T>) Append(problems, T::CheckLinks());
    } catch (const std::exception& error) {
        problems.push_back(std::string("not checked: ") + error.what());
    }
    return problems;
}

// Readers look these rows up by member and use them unchecked, so a missing one would fail later,
// far from its cause.
template <class T>
std::vector<std::string> EveryMemberHasRow() {
    using Key = KeyOf<T>;
    std::vector<std::string> problems;
    for (const auto& member : Utils::EnumMembers<Key>()) {
        if (!T::Have(member.value)) {
            problems.push_back("no row for " + EnumTypeName<Key>() + " " + std::string(member.name));
        }
    }
    return problems;
}

template <class T>
void LoadTable() {
    T().Load();
}

// The tool's rules over T's source: the text rules, then the row rules when T has them.
template <class T>
platform::nrbf::TableCheck ToolCheck(const platform::nrbf::TableCheck& texts) {
    if constexpr (!HasRowRules<T>) {
        return texts;
    } else {
        platform::nrbf::TableCheck rows = RowRulesForTool<T>();
        if (!texts) return rows;
        return [texts, rows](const std::vector<platform::nrbf::Cells>& cells) {
            std::vector<RowProblem> problems = texts(cells);
            Append(problems, rows(cells));
            return problems;
        };
    }
}

template <class T>
DesignTable TableEntry(const platform::nrbf::TableCheck& texts, std::function<std::vector<std::string>()> check) {
    const platform::nrbf::TableSchema& schema = T::Binding().Schema();
    return {schema.className, {schema, ToolCheck<T>(texts)}, &LoadTable<T>, &T::ReadAhead, std::move(check),
            &TextIdsOf<T>};
}

// The entry of a table with design rules: the rules of the texts it parses at load, which the tool
// and the data check both run, and its row rules and links, if it has any:
//   DesignTable DbCouponEntry() { return RuledTable<DbCoupon>({{"Rewards", RewardText}}); }
template <class T>
DesignTable RuledTable(std::vector<TextColumnRule> texts = {}) {
    platform::nrbf::TableCheck textCheck;
    if (!texts.empty()) textCheck = CheckTextColumns(T::Binding().Schema(), std::move(texts));
    return TableEntry<T>(textCheck, [textCheck] { return CheckTable<T>(textCheck); });
}

// The entry of a table keyed by an enumeration whose every member the game reads.
template <class T>
DesignTable EveryMemberTable() {
    return TableEntry<T>({}, &EveryMemberHasRow<T>);
}

}  // namespace Data
