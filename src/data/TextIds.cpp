/*
 * Checks text ids against the string tables on disk. MissingTexts first has ShippedTables load one
 * table per locale folder, adding trouble with the tables themselves to the same problem list,
 * then looks every use up in every table that loaded. Findings about tables therefore come before
 * findings about ids.
 */
#include "data/TextIds.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/LocalString.h"
#include "engine/localization/Localization.h"
#include "engine/localization/StringTable.h"

namespace Data {
namespace {

struct LocaleTable {
    std::string file;  // as findings name it: "ko/Strings.tsv"
    engine::StringTable table;
};

// Every locale folder's table, in name order so that findings come out the same on every run.
std::vector<LocaleTable> ShippedTables(const std::filesystem::path& folder, std::vector<std::string>& problems) {
    const std::string fileName = std::string(Utils::LocalString::kTable) + ".tsv";
    std::vector<std::filesystem::path> locales;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception, and the missing fallback is then reported below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_directory() && std::filesystem::exists(entry.path() / fileName)) locales.push_back(entry.path());
    }
    std::sort(locales.begin(), locales.end());
    const auto fallback = folder / engine::Localization::kFallbackLocale;
    // A finding only: the other locales are still loaded and checked.
    if (std::find(locales.begin(), locales.end(), fallback) == locales.end()) {
        problems.push_back("no text table " + (fallback / fileName).string() + ", which every locale falls back to");
    }
    std::vector<LocaleTable> tables;
    for (const auto& locale : locales) {
        const std::string name = locale.filename().string() + "/" + fileName;
        if (std::optional<engine::StringTable> table = engine::StringTable::Load(locale / fileName)) {
            tables.push_back({name, std::move(*table)});
        } else {
            // The unreadable table is left out, so it costs one line here rather than one for
            // every id.
            problems.push_back("the text table " + (locale / fileName).string() + " cannot be read");
        }
    }
    return tables;
}

}  // namespace

bool IsTextIdColumn(std::string_view column) {
    static constexpr std::array<std::string_view, 6> kColumns{"NameId",        "StaticNameId", "SpeakerNameId",
                                                              "DescriptionId", "ScriptId",     "GoalId"};
    return std::find(kColumns.begin(), kColumns.end(), column) != kColumns.end();
}

std::vector<std::string> MissingTexts(const std::vector<TextIdUse>& uses, const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    const std::vector<LocaleTable> tables = ShippedTables(folder, problems);
    for (const TextIdUse& use : uses) {
        // Nothing is deduplicated: an id used in two rows and absent from three locales gives 2 x
        // 3 = 6 lines.
        for (const LocaleTable& locale : tables) {
            if (!locale.table.Find(use.id)) {
                problems.push_back(use.where + ": text " + std::to_string(use.id) + " is missing from " + locale.file);
            }
        }
    }
    return problems;
}

}  // namespace Data
