/*
 * Looks up the chance that a relic's growth succeeds, and checks that the table fits the relics
 * and levels it refers to. GetPr turns a relic id into a list index. CheckRows looks at this table
 * alone, while CheckLinks also reads DbRelic and DbRelicLevel, so it needs their rows loaded.
 */
#include "data/DbRelicGrowthProbability.h"

#include "data/DbRelicLevel.h"
#include "data/DbRelicRules.h"
#include "data/ListItem.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbRelicGrowthProbability>& DbRelicGrowthProbability::Binding() {
    static const platform::nrbf::RowBinding<DbRelicGrowthProbability> binding{
        "DbRelicGrowthProbability",
        "RelicGrowthProbability",
        {{"Id", &DbRelicGrowthProbability::Id}, {"Probability", &DbRelicGrowthProbability::Probability}}};
    return binding;
}

std::int32_t DbRelicGrowthProbability::GetPr(std::int32_t id) const {
    // Widened before the subtraction, so even the lowest 32-bit id cannot overflow; relic 1 reads
    // index 0.
    return ItemAt(Probability, std::int64_t{id} - 1, "Probability");
}

// The first growth takes a relic from level 0 to 1; chances are per mille.
std::vector<RowProblem> DbRelicGrowthProbability::CheckRows(const RowList<DbRelicGrowthProbability>& rows) {
    std::vector<RowProblem> problems = ConsecutiveIds(rows, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::int32_t chance : rows[i]->Probability) {
            // Both ends are allowed, so 0 and 1000 pass. Only the first bad chance of a row is
            // reported: a list of 1200 and -5 names 1200.
            if (chance < 0 || chance > 1000) {
                problems.push_back({i, "Probability", std::to_string(chance) + " is not a per-mille chance"});
                break;
            }
        }
    }
    return problems;
}

// Every level a growth can reach has its stats.
std::vector<std::string> DbRelicGrowthProbability::CheckLinks() {
    std::vector<std::string> problems = RelicListGaps<DbRelicGrowthProbability>(&DbRelicGrowthProbability::Probability, "Probability");
    ForEach([&](const DbRelicGrowthProbability& row) {
        // Row 5 holds the chances of going from level 4 to 5, so level 5 needs a stat row.
        if (!DbRelicLevel::Have(row.Id)) problems.push_back(RowName(row) + ": no DbRelicLevel row for the level it reaches");
    });
    return problems;
}

DesignTable DbRelicGrowthProbabilityEntry() {
    return RuledTable<DbRelicGrowthProbability>();
}

}  // namespace Data
