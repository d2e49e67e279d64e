#include "platform/nrbf/TableBuild.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "platform/nrbf/Conventions.h"
#include "platform/nrbf/TableWriter.h"

namespace platform::nrbf {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return in.bad() ? std::nullopt : std::optional<std::string>(text.str());
}

// Through a temporary file, so an interrupted build never leaves half an asset behind.
bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

void CheckUndeclaredSources(const std::set<std::string>& declared, const fs::path& sourceDir, BuildReport& report) {
    std::error_code error;
    if (!fs::is_directory(sourceDir, error)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDir, error)) {
        if (entry.path().extension() == ".csv" && declared.count(entry.path().stem().string()) == 0) {
            report.errors.push_back({entry.path().string(), 0, 0, "no table is declared for this source"});
        }
    }
}

} // namespace

BuildReport BuildTables(const std::vector<TableDeclaration>& tables, const fs::path& sourceDir,
                        const fs::path& assetDir) {
    BuildReport report;
    std::set<std::string> declared;
    std::vector<std::pair<const TableSchema*, std::vector<Cells>>> compiled;
    for (const TableDeclaration& table : tables) {
        const std::string& name = table.schema.assetName;
        const fs::path source = sourceDir / (name + ".csv");
        if (!declared.insert(name).second) {
            report.errors.push_back({source.string(), 0, 0, "table " + name + " is declared twice"});
            continue;
        }
        const std::optional<std::string> text = ReadText(source);
        if (!text) {
            report.errors.push_back({source.string(), 0, 0, "table " + name + " has no readable source"});
            continue;
        }
        CompiledTable result = CompileTable(table.schema, *text, source.string(), table.check);
        report.errors.insert(report.errors.end(), result.errors.begin(), result.errors.end());
        compiled.emplace_back(&table.schema, std::move(result.rows));
    }
    CheckUndeclaredSources(declared, sourceDir, report);
    if (!report.errors.empty()) {
        return report;
    }

    const fs::path folder = assetDir / conventions::kAssetFolder;
    std::error_code error;
    fs::create_directories(folder, error);
    for (const auto& [schema, rows] : compiled) {
        const fs::path target = folder / (schema->assetName + std::string(conventions::kAssetExtension));
        if (!WriteBytes(target, WriteTable(*schema, rows))) {
            report.errors.push_back({target.string(), 0, 0, "could not be written"});
            return report;
        }
        report.written.push_back(target);
    }
    return report;
}

} // namespace platform::nrbf
