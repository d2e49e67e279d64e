#pragma once

// Row rules shared by several design tables, in the form of RowRules.h.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/RowRules.h"

namespace Data {

// A finding when a row's list has fewer than needed entries; why says who reads them.
inline void RequireEntries(std::vector<RowProblem>& problems, std::size_t row, const std::string& column,
                           std::size_t size, std::size_t needed, const std::string& why) {
    if (size < needed) {
        problems.push_back({row, column, "has " + std::to_string(size) + " entries; it needs " +
                                             std::to_string(needed) + ", " + why});
    }
}

// A finding when the table has no rows; why says who reads them.
template <class T>
std::vector<RowProblem> RequireRows(const RowList<T>& rows, const std::string& why) {
    if (!rows.empty()) return {};
    return {{kWholeTable, "Id", "the table has no rows; " + why}};
}

// A link such as NextId is -1 or a row of the table, and following it from any row reaches -1:
// the screens and chain walks step along it until then, so a loop would never end. A loop is
// reported once, on its first row in table order.
template <class T>
std::vector<RowProblem> ChainEnds(const RowList<T>& rows, std::int32_t T::*link, const std::string& column) {
    std::map<std::int32_t, std::size_t> position;
    for (std::size_t i = 0; i < rows.size(); ++i) position.emplace(rows[i]->Id, i);
    std::vector<RowProblem> problems;
    std::set<std::size_t> onReportedLoop;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int32_t target = rows[i]->*link;
        if (target != -1 && !position.contains(target)) {
            problems.push_back({i, column, std::to_string(target) + " is neither -1 nor a row"});
        }
        if (onReportedLoop.contains(i)) continue;
        // Walk at most one step per row; coming back to i means i lies on a loop.
        std::vector<std::size_t> path{i};
        for (std::size_t step = 0; step < rows.size(); ++step) {
            const auto next = position.find(rows[path.back()]->*link);
            if (next == position.end()) break;
            if (next->second == i) {
                onReportedLoop.insert(path.begin(), path.end());
                problems.push_back({i, column, "the chain loops: it comes back to row " + FieldText(rows[i]->Id) +
                                                   " after " + std::to_string(path.size()) +
                                                   " step(s) and never reaches -1"});
                break;
            }
            path.push_back(next->second);
        }
    }
    return problems;
}

// PrevId and NextId both.
template <class T>
std::vector<RowProblem> NeighboursExist(const RowList<T>& rows) {
    std::vector<RowProblem> problems = ChainEnds<T>(rows, &T::PrevId, "PrevId");
    Append(problems, ChainEnds<T>(rows, &T::NextId, "NextId"));
    return problems;
}

// How a data-check finding names a row of another table: "DbPet row 3".
template <class T>
std::string RowName(const T& row) {
    return T::Binding().Schema().className + " row " + FieldText(row.Id);
}

// One line for every growth cap in the Levels of A's rows that the growth cost table G has no
// level for. G's levels run 1, 2, ... by its own rule, so its row count is its highest level.
template <class A, class G>
std::vector<std::string> CapsBeyondGrowth() {
    std::vector<std::string> problems;
    A::ForEach([&](const A& row) {
        for (std::size_t a = 0; a < row.Levels.size(); ++a) {
            if (row.Levels[a] > G::Count()) {
                problems.push_back(RowName(row) + ": the cap " + std::to_string(row.Levels[a]) + " after " +
                                   std::to_string(a) + " awakening(s) is beyond the " + std::to_string(G::Count()) +
                                   " levels of " + G::Binding().Schema().className);
            }
        }
    });
    return problems;
}

}  // namespace Data
