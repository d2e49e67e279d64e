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
    currentId = row.CurrentId.Value();
    point = row.Point.Value();
    rewarded = row.Rewarded.Value();
    quest.emplace();
    for (const auto& [type, progress] : row.Quest) quest->emplace(type, progress->Value());
    questResetDate = row.QuestResetDate;
}

std::unique_ptr<DbUserSeasonPass> SeasonPass::ToRow() const {
    return std::make_unique<DbUserSeasonPass>(0, currentId, rewarded.value_or(std::vector<std::int32_t>()), point,
                                              quest.value_or(std::map<QuestType, std::int32_t>()), questResetDate);
}

}  // namespace Data
