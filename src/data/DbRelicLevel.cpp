/*
 * Looks up a relic's stat at a given level, and checks that the levels run on from 0 and that each
 * row has one stat per relic.
 */
#include "data/DbRelicLevel.h"

#include "data/DbRelicRules.h"
#include "data/ListItem.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbRelicLevel>& DbRelicLevel::Binding() {
    static const platform::nrbf::RowBinding<DbRelicLevel> binding{
        "DbRelicLevel", "RelicLevel", {{"Id", &DbRelicLevel::Id}, {"Stat", &DbRelicLevel::Stat}}};
    return binding;
}

// Relic 4 reads index 3; the 64-bit subtraction keeps an extreme id from overflowing.
std::int32_t DbRelicLevel::GetStat(std::int32_t id) const { return ItemAt(Stat, std::int64_t{id} - 1, "Stat"); }

// A new relic is at level 0.
std::vector<RowProblem> DbRelicLevel::CheckRows(const RowList<DbRelicLevel>& rows) { return ConsecutiveIds(rows, 0); }

std::vector<std::string> DbRelicLevel::CheckLinks() { return RelicListGaps<DbRelicLevel>(&DbRelicLevel::Stat, "Stat"); }

DesignTable DbRelicLevelEntry() {
    return RuledTable<DbRelicLevel>();
}

}  // namespace Data
