#pragma once

// Row rules shared by several design tables, in the form of RowRules.h.

#include <cstddef>
#include <cstdint>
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

// PrevId and NextId are -1 or rows of the table.
template <class T>
std::vector<RowProblem> NeighboursExist(const RowList<T>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& [id, column] : {std::pair{rows[i]->PrevId, "PrevId"}, std::pair{rows[i]->NextId, "NextId"}}) {
            if (id != -1 && !HasKey(rows, id)) problems.push_back({i, column, std::to_string(id) + " is neither -1 nor a row"});
        }
    }
    return problems;
}

// How a data-check finding names a row of another table: "DbPet row 3".
template <class T>
std::string RowName(const T& row) {
    return T::Binding().Schema().className + " row " + FieldText(row.Id);
}

}  // namespace Data
