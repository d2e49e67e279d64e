#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"
#include "data/DbReward.h"

namespace Data {

// The tutorial quests that interrupt the main chain; a new player starts on 10001.
class DbGuideQuest : public DbModel<DbGuideQuest> {
public:
    static constexpr std::int32_t kFirstId = 10001;
    static constexpr std::int32_t kNextGuide = -1;

    QuestType ToDo{};
    std::int32_t NameId = 0;
    std::int32_t Goal = 0;
    std::vector<DbReward> Rewards;  // parsed from QuestRewards
    std::int32_t EffectId = 0;      // the guide effect shown while the quest runs
    std::int32_t GoTo = 0;          // kNextGuide: the guide quest of the next id; else the main quest of this id
    std::vector<std::string> QuestRewards;

    void Load() override;

    static std::vector<RowProblem> CheckRows(const RowList<DbGuideQuest>& rows);
    static const platform::nrbf::RowBinding<DbGuideQuest>& Binding();
};

}  // namespace Data
