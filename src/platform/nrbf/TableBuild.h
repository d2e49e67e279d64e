#pragma once

#include <filesystem>
#include <vector>

#include "platform/nrbf/TableCompiler.h"

namespace platform::nrbf {

// A design table as the table tool sees it: its columns and its own extra rules, if any.
struct TableDeclaration {
    TableSchema schema;
    TableCheck check;
};

struct BuildReport {
    std::vector<Diagnostic> errors;
    std::vector<std::filesystem::path> written;
};

// Compiles <sourceDir>/<AssetName>.csv of every table and, only when every table is sound, writes
// each to <assetDir>/Excels/Generated/<AssetName>.bytes. A CSV that no table declares is an error.
BuildReport BuildTables(const std::vector<TableDeclaration>& tables, const std::filesystem::path& sourceDir,
                        const std::filesystem::path& assetDir);

} // namespace platform::nrbf
