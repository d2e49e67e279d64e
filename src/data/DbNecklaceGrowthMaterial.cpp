/*
 * Binds the growth and merge prices of each necklace grade and checks that they are present and
 * positive. The length of Counts follows DbNecklaceAwakening::kMaxAwakening, so raising that limit
 * also asks for longer lists here.
 */
#include "data/DbNecklaceGrowthMaterial.h"

#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceRules.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceGrowthMaterial>& DbNecklaceGrowthMaterial::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceGrowthMaterial> binding{
        "DbNecklaceGrowthMaterial",
        "NecklaceGrowthMaterial",
        {{"Id", &DbNecklaceGrowthMaterial::Id},
         {"Counts", &DbNecklaceGrowthMaterial::Counts},
         {"MergeCount", &DbNecklaceGrowthMaterial::MergeCount}}};
    return binding;
}

// Growing or merging to the maximum divides the copies held by these costs, so none may be 0.
std::vector<RowProblem> DbNecklaceGrowthMaterial::CheckRows(const RowList<DbNecklaceGrowthMaterial>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& counts = rows[i]->Counts;
        // A necklace also grows before its first awakening, so count 0 needs a price as well: 7 +
        // 1 = 8 entries.
        RequireEntries(problems, i, "Counts", counts.size(), DbNecklaceAwakening::kMaxAwakening + 1,
                       "a price for every awakening count 0 to 7");
        // Runs over the entries the row really has, so a list of the wrong length still gets its
        // prices checked. For 5, 0, -1 it reports awakenings 1 and 2.
        for (std::size_t a = 0; a < counts.size(); ++a) {
            if (counts[a] <= 0) {
                problems.push_back({i, "Counts", "the growth cost " + std::to_string(counts[a]) + " at awakening " +
                                                     std::to_string(a) + " must be above 0"});
            }
        }
        if (rows[i]->MergeCount <= 0) problems.push_back({i, "MergeCount", "must be above 0"});
    }
    return problems;
}

// The key is a grade, so the link to prove is a row for each grade found among the necklaces.
std::vector<std::string> DbNecklaceGrowthMaterial::CheckLinks() { return MissingNecklaceGrades<DbNecklaceGrowthMaterial>(); }

DesignTable DbNecklaceGrowthMaterialEntry() {
    return RuledTable<DbNecklaceGrowthMaterial>();
}

}  // namespace Data
