/*
 * Binds the season-pass reward columns and checks that the rows come in rising order of NeedPoint,
 * which code walking them in table order depends on.
 */
#include "data/DbSeasonPassReward.h"

#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbSeasonPassReward>& DbSeasonPassReward::Binding() {
    using Row = DbSeasonPassReward;
    static const platform::nrbf::RowBinding<Row> binding{"DbSeasonPassReward",
                                                         "SeasonPassReward",
                                                         {{"Id", &Row::Id},
                                                          {"NeedPoint", &Row::NeedPoint},
                                                          {"IsFree", &Row::IsFree},
                                                          {"RewardType", &Row::RewardType},
                                                          {"RewardCount", &Row::RewardCount},
                                                          {"RewardId", &Row::RewardId}}};
    return binding;
}

// The season-pass rules walk the rows in order of their point need.
std::vector<RowProblem> DbSeasonPassReward::CheckRows(const RowList<DbSeasonPassReward>& rows) {
    std::vector<RowProblem> problems;
    // Starts at the second row, since each is compared with the one before; a table with no rows
    // or one row passes.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Equal needs are allowed. For needs of 10, 30, 20 and 25 only the 20 is reported, because
        // 25 is compared with 20 and not with 30.
        if (rows[i]->NeedPoint < rows[i - 1]->NeedPoint) problems.push_back({i, "NeedPoint", "is below the row before"});
    }
    return problems;
}

DesignTable DbSeasonPassRewardEntry() {
    return RuledTable<DbSeasonPassReward>();
}

}  // namespace Data
