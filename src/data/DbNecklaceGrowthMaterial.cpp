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

std::vector<RowProblem> DbNecklaceGrowthMaterial::CheckRows(const RowList<DbNecklaceGrowthMaterial>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RequireEntries(problems, i, "Counts", rows[i]->Counts.size(), DbNecklaceAwakening::kMaxAwakening + 1,
                       "a price for every awakening count 0 to 7");
        if (rows[i]->MergeCount <= 0) problems.push_back({i, "MergeCount", "must be above 0"});
    }
    return problems;
}

std::vector<std::string> DbNecklaceGrowthMaterial::CheckLinks() { return MissingNecklaceGrades<DbNecklaceGrowthMaterial>(); }

namespace {
const RuledTableRegistration<DbNecklaceGrowthMaterial> registration;
}  // namespace

}  // namespace Data
