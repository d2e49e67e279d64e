/*
 * Binds the level pass table and finds the next row for a level. GetFirstLarger asks the ladder
 * for the row and, past the end, hands out a filler row instead of null, so a caller that gets an
 * answer can read it without a null test. The filler's id is worked out from the row keyed row
 * count - 1, which is why CheckRows has the ladder checked from id 0.
 */
#include "data/DbLevelPass.h"

#include <stdexcept>
#include <string>


namespace Data {

const platform::nrbf::RowBinding<DbLevelPass>& DbLevelPass::Binding() {
    using Row = DbLevelPass;
    static const platform::nrbf::RowBinding<Row> binding{"DbLevelPass",
                                                         "LevelPass",
                                                         {{"Id", &Row::Id},
                                                          {"PassType", &Row::PassType},
                                                          {"NeedLevel", &Row::NeedLevel},
                                                          {"FreeRewardType", &Row::FreeRewardType},
                                                          {"FreeRewardValue", &Row::FreeRewardValue},
                                                          {"FreeRewardCounts", &Row::FreeRewardCounts},
                                                          {"PremiumRewardType", &Row::PremiumRewardType},
                                                          {"PremiumRewardValue", &Row::PremiumRewardValue},
                                                          {"PremiumRewardCounts", &Row::PremiumRewardCounts},
                                                          {"NextId", &Row::NextId}}};
    return binding;
}

const DbLevelPass* DbLevelPass::GetFirstLarger(std::int32_t level) {
    if (const DbLevelPass* row = FirstAbove(level)) return row;
    // Looks up by id, not by position: with 50 rows this is id 49. An empty table asks for id -1,
    // finds nothing and ends in the throw below.
    const DbLevelPass* last = Get(Count() - 1);
    if (!last) throw std::logic_error("DbLevelPass has no row " + std::to_string(Count() - 1));
    // Every caller past the end gets the same answer, so one row serves them all.
    static DbLevelPass pastTheEnd;
    // Cleared and numbered again on each call, so the id follows the table if it has been loaded
    // anew. With last id 49 the answer has id 50.
    pastTheEnd = DbLevelPass();
    pastTheEnd.Id = last->Id + 1;
    return &pastTheEnd;
}

// Ids run from 0: past the last row the ladder answers the id after row count - 1.
std::vector<RowProblem> DbLevelPass::CheckRows(const RowList<DbLevelPass>& rows) { return CheckLadder(rows, 0); }

DesignTable DbLevelPassEntry() {
    return RuledTable<DbLevelPass>();
}

}  // namespace Data
