/*
 * Maps the rewards a season puts on the soul pass and checks both ends of that replacement: the
 * season that triggers it and the row that receives it. The check reads DbSoulPassShop and
 * DbSoulPass, so both must be loaded by the time it runs.
 */
#include "data/DbCostumePass.h"

#include "data/DbSoulPass.h"
#include "data/DbSoulPassShop.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbCostumePass>& DbCostumePass::Binding() {
    using Row = DbCostumePass;
    // The free and premium reward columns bind to inherited members, not ones declared in
    // DbCostumePass, so renaming them in the base breaks this list.
    static const platform::nrbf::RowBinding<Row> binding{"DbCostumePass",
                                                         "CostumePass",
                                                         {{"Id", &Row::Id},
                                                          {"PassId", &Row::PassId},
                                                          {"SoulPassId", &Row::SoulPassId},
                                                          {"FreeRewardType", &Row::FreeRewardType},
                                                          {"FreeRewardValue", &Row::FreeRewardValue},
                                                          {"FreeRewardCounts", &Row::FreeRewardCounts},
                                                          {"PremiumRewardType", &Row::PremiumRewardType},
                                                          {"PremiumRewardValue", &Row::PremiumRewardValue},
                                                          {"PremiumRewardCounts", &Row::PremiumRewardCounts}}};
    return binding;
}

// A season change puts these rewards on the soul pass rows they name.
std::vector<std::string> DbCostumePass::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbCostumePass& row) {
        // The two ids are tested independently, so a row with both wrong yields two problems and
        // both can be mended in one go.
        if (!DbSoulPassShop::Have(row.PassId)) {
            problems.push_back(RowName(row) + ": PassId " + std::to_string(row.PassId) + " is no DbSoulPassShop season");
        }
        if (!DbSoulPass::Have(row.SoulPassId)) {
            problems.push_back(RowName(row) + ": SoulPassId " + std::to_string(row.SoulPassId) + " is no DbSoulPass row");
        }
    });
    return problems;
}

DesignTable DbCostumePassEntry() {
    return RuledTable<DbCostumePass>();
}

}  // namespace Data
