#pragma once

// The ids of the "Strings" localisation table that design rows name, and the check that every
// one of them has a text in every shipped locale: an id without one shows as an empty text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/FieldText.h"
#include "platform/nrbf/Schema.h"

namespace Data {

// One text id a row names, and where: "DbWeapon: row 3, NameId".
struct TextIdUse {
    std::string where;
    std::int64_t id = 0;
};

// Whether a design column holds a text id: the names, descriptions and script lines.
bool IsTextIdColumn(std::string_view column);

// The text ids the loaded rows of T name; 0 and below name none.
template <class T>
std::vector<TextIdUse> TextIdsOf() {
    const platform::nrbf::TableSchema& schema = T::Binding().Schema();
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < schema.columns.size(); ++i) {
        const auto& column = schema.columns[i];
        if (IsTextIdColumn(column.name) && column.type.kind == platform::nrbf::ColumnKind::Int32 && !column.type.list) {
            columns.push_back(i);
        }
    }
    std::vector<TextIdUse> uses;
    if (columns.empty()) return uses;
    T::ForEach([&](const T& row) {
        const platform::nrbf::Cells cells = T::Binding().ToCells(row);
        for (std::size_t i : columns) {
            const std::int32_t id = std::get<std::int32_t>(cells[i]);
            if (id > 0) uses.push_back({schema.className + ": row " + FieldText(row.Id) + ", " + schema.columns[i].name, id});
        }
    });
    return uses;
}

// One line for every use whose id has no text in a locale's "Strings" table under folder
// (<folder>/<locale>/Strings.tsv), for every locale shipped there. English is the table every
// locale falls back to, so its absence is a finding too.
std::vector<std::string> MissingTexts(const std::vector<TextIdUse>& uses, const std::filesystem::path& folder);

}  // namespace Data
