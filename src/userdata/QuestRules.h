#pragma once

#include <cstdint>

#include "core/Seam.h"
#include "data/Enums.h"

namespace Data {

// What the live rows ask of the quest rules (QuestController).
class IQuestRules {
public:
    virtual ~IQuestRules() = default;

    // Counts an amount of progress for a quest type.
    virtual void DoQuests(QuestType quest, std::int32_t amount) = 0;
    // Sets the progress of a quest type to a value.
    virtual void SetQuest(QuestType quest, std::int32_t value) = 0;

protected:
    IQuestRules() = default;
    IQuestRules(const IQuestRules&) = default;
    IQuestRules& operator=(const IQuestRules&) = default;
};

Utils::Seam<IQuestRules>& QuestRules();

}  // namespace Data
