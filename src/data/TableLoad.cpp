#include "data/TableLoad.h"

#include <exception>
#include <stdexcept>

#include "data/DesignTableList.h"
#include "data/RowRules.h"
#include "engine/Assets.h"

namespace Data {
namespace {

// The folder under the asset root that holds the game's text tables, one folder per locale.
constexpr const char* kStringsFolder = "strings";

const std::vector<DesignTable>& Tables() {
#define IDLE_DESIGN_TABLE_ENTRY(Class) Class##Entry(),
    static const std::vector<DesignTable> tables{IDLE_DESIGN_TABLES(IDLE_DESIGN_TABLE_ENTRY)};
#undef IDLE_DESIGN_TABLE_ENTRY
    return tables;
}

}  // namespace

std::span<const DesignTable> DesignTables() { return Tables(); }

std::vector<platform::nrbf::TableDeclaration> TableDeclarations() {
    std::vector<platform::nrbf::TableDeclaration> declarations;
    for (const DesignTable& table : Tables()) declarations.push_back(table.declaration);
    return declarations;
}

void LoadDesignTables() {
    for (const DesignTable& table : Tables()) {
        try {
            table.load();
        } catch (const std::exception& error) {
            throw std::runtime_error(table.name + ": " + error.what());
        }
    }
}

std::vector<std::string> CheckDesignTables() {
    std::vector<std::string> problems;
    std::vector<TextIdUse> textIds;
    for (const DesignTable& table : Tables()) {
        try {
            table.load();
        } catch (const std::exception& error) {
            problems.push_back(table.name + ": " + error.what());
            continue;
        }
        Append(textIds, table.textIds());
        if (!table.check) continue;
        for (const std::string& problem : table.check()) problems.push_back(table.name + ": " + problem);
    }
    Append(problems, MissingTexts(textIds, engine::Assets::Shared().root() / kStringsFolder));
    return problems;
}

}  // namespace Data
