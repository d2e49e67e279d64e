#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The daily, weekly and repeatable quests.
class DbQuest : public DbModel<DbQuest> {
public:
    QuestCycleType Cycle{};
    std::int32_t NameId = 0;
    std::int32_t Goal = 0;
    CurrencyType Reward{};
    std::int32_t RewardCount = 0;
    QuestType ToDo{};

    static const platform::nrbf::RowBinding<DbQuest>& Binding();
    // Progress is read against the goal, and a repeat quest pays once per goal reached.
    static std::vector<RowProblem> CheckRows(const RowList<DbQuest>& rows);
};

}  // namespace Data
