/*
 * Binds the soul pass ladder's columns, lets a season overwrite a row's rewards in place, and
 * checks the ladder's rows.
 */
#include "data/DbSoulPass.h"


namespace Data {

const platform::nrbf::RowBinding<DbSoulPass>& DbSoulPass::Binding() {
    using Row = DbSoulPass;
    // Of these columns the class itself declares only NeedPoints; the others are inherited
    // members, named through the Row alias.
    static const platform::nrbf::RowBinding<Row> binding{"DbSoulPass",
                                                         "SoulPass",
                                                         {{"Id", &Row::Id},
                                                          {"NeedPoints", &Row::NeedPoints},
                                                          {"FreeRewardType", &Row::FreeRewardType},
                                                          {"FreeRewardValue", &Row::FreeRewardValue},
                                                          {"FreeRewardCounts", &Row::FreeRewardCounts},
                                                          {"PremiumRewardType", &Row::PremiumRewardType},
                                                          {"PremiumRewardValue", &Row::PremiumRewardValue},
                                                          {"PremiumRewardCounts", &Row::PremiumRewardCounts},
                                                          {"NextId", &Row::NextId}}};
    return binding;
}

void DbSoulPass::ResetDb(CurrencyType freeRewardType, std::int32_t freeRewardValue, std::int32_t freeRewardCounts,
                         CurrencyType premiumRewardType, std::int32_t premiumRewardValue,
                         std::int32_t premiumRewardCounts) {
    // Only the six reward fields change. Id, NeedPoints and NextId keep their values, so the order
    // of the ladder and the points that open each row stay the same from season to season.
    FreeRewardType = freeRewardType;
    FreeRewardValue = freeRewardValue;
    FreeRewardCounts = freeRewardCounts;
    PremiumRewardType = premiumRewardType;
    PremiumRewardValue = premiumRewardValue;
    PremiumRewardCounts = premiumRewardCounts;
}

// The first row's own id goes to CheckLadder, for example 101 in a table that opens at 101. An
// empty table passes 0, because front() on an empty list is undefined.
std::vector<RowProblem> DbSoulPass::CheckRows(const RowList<DbSoulPass>& rows) { return CheckLadder(rows, (rows.empty() ? 0 : rows.front()->Id)); }

DesignTable DbSoulPassEntry() {
    return RuledTable<DbSoulPass>();
}

}  // namespace Data
