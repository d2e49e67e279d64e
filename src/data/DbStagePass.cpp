/*
 * Ties the columns of the StagePass asset to DbStagePass fields, has the loaded rows checked as a
 * ladder, and supplies the table's entry. CheckRows works only on the list it is given, while the
 * entry takes the row class as its template argument.
 */
#include "data/DbStagePass.h"


namespace Data {

const platform::nrbf::RowBinding<DbStagePass>& DbStagePass::Binding() {
    using Row = DbStagePass;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Apart from PassType and NeedStage, the members bound here are inherited through
    // DbPassLadder.
    static const platform::nrbf::RowBinding<Row> binding{"DbStagePass",
                                                         "StagePass",
                                                         {{"Id", &Row::Id},
                                                          {"PassType", &Row::PassType},
                                                          {"NeedStage", &Row::NeedStage},
                                                          {"FreeRewardType", &Row::FreeRewardType},
                                                          {"FreeRewardValue", &Row::FreeRewardValue},
                                                          {"FreeRewardCounts", &Row::FreeRewardCounts},
                                                          {"PremiumRewardType", &Row::PremiumRewardType},
                                                          {"PremiumRewardValue", &Row::PremiumRewardValue},
                                                          {"PremiumRewardCounts", &Row::PremiumRewardCounts},
                                                          {"NextId", &Row::NextId}}};
    return binding;
}

// The first row's Id is passed on as the ladder's start. The empty test must come first, because
// front() on an empty list is undefined; an empty list passes 0.
std::vector<RowProblem> DbStagePass::CheckRows(const RowList<DbStagePass>& rows) { return CheckLadder(rows, (rows.empty() ? 0 : rows.front()->Id)); }

DesignTable DbStagePassEntry() {
    return RuledTable<DbStagePass>();
}

}  // namespace Data
