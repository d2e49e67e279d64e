/*
 * Binds the awakening ladder to its asset columns, reads single entries of its three parallel
 * lists, and checks the data in two ways. CheckRows judges each row by itself, while CheckLinks
 * walks DbNecklace and so needs the necklaces at hand too.
 */
#include "data/DbNecklaceAwakening.h"

#include "data/DbNecklace.h"
#include "data/DesignRules.h"
#include "data/ListItem.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceAwakening>& DbNecklaceAwakening::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceAwakening> binding{
        "DbNecklaceAwakening",
        "NecklaceAwakening",
        {{"Id", &DbNecklaceAwakening::Id},
         {"Levels", &DbNecklaceAwakening::Levels},
         {"Options", &DbNecklaceAwakening::Options},
         {"Stats", &DbNecklaceAwakening::Stats}}};
    return binding;
}

// The awakening count is the index, unshifted: GetLevel(0) reads the cap before any awakening.
// DbNecklaceAwakeningMaterial subtracts 1 instead.
std::int32_t DbNecklaceAwakening::GetLevel(std::int32_t level) const { return ItemAt(Levels, level, "Levels"); }

StatType DbNecklaceAwakening::GetOption(std::int32_t level) const { return ItemAt(Options, level, "Options"); }

std::int32_t DbNecklaceAwakening::GetStat(std::int32_t level) const { return ItemAt(Stats, level, "Stats"); }

// Every awakening count from 0 to 7 has a cap, and every awakening from 1 its stat.
std::vector<RowProblem> DbNecklaceAwakening::CheckRows(const RowList<DbNecklaceAwakening>& rows) {
    std::vector<RowProblem> problems;
    // 7 + 1 = 8 entries, as count 0 has a cap of its own. Options and Stats keep a place at index
    // 0 too, so that one index serves all three lists.
    const std::size_t counts = kMaxAwakening + 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RequireEntries(problems, i, "Levels", rows[i]->Levels.size(), counts, "a cap for awakening 0 to 7");
        RequireEntries(problems, i, "Options", rows[i]->Options.size(), counts, "a stat for awakening 1 to 7 at its index");
        RequireEntries(problems, i, "Stats", rows[i]->Stats.size(), counts, "a value for awakening 1 to 7 at its index");
    }
    return problems;
}

std::vector<std::string> DbNecklaceAwakening::CheckLinks() {
    std::vector<std::string> problems;
    DbNecklace::ForEach([&](const DbNecklace& necklace) {
        // A ladder is found by the necklace's own id, so a new necklace needs a row here under the
        // same id.
        if (!Have(necklace.Id)) problems.push_back(RowName(necklace) + ": no DbNecklaceAwakening row of its id");
    });
    return problems;
}

DesignTable DbNecklaceAwakeningEntry() {
    return RuledTable<DbNecklaceAwakening>();
}

}  // namespace Data
