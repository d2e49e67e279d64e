/*
 * Converts the season pass between its saved record and its live row, handling the quest map by
 * hand because its table entry has no column.
 */
#include "userdata/SeasonPass.h"

#include "userdata/DbUserSeasonPass.h"

namespace Data {

SeasonPass SeasonPass::Empty() {
    SeasonPass pass;
    pass.rewarded.emplace();
    pass.quest.emplace();
    return pass;
}

void SeasonPass::Set(const DbUserSeasonPass& row) {
    CopyFromRow(*this, row);
    // Starts from an empty map, so quest types the row no longer has drop out.
    quest.emplace();
    for (const auto& [type, progress] : row.Quest) quest->emplace(type, progress->Value());
}

std::unique_ptr<DbUserSeasonPass> SeasonPass::ToRow() const {
    auto row = RowFromRecord<DbUserSeasonPass>(*this);
    // An absent map counts as empty and adds no quests.
    for (const auto& [type, progress] : quest.value_or(std::map<QuestType, std::int32_t>())) {
        row->AddQuest(type, progress);
    }
    return row;
}

}  // namespace Data
