#include "userdata/DbUserSkill.h"

#include <stdexcept>

#include "userdata/QuestRules.h"
#include "userdata/StatRules.h"

namespace Data {

void DbUserSkill::SetBonus() {
    const IDbEquipmentAwakening& awakening = *Meta->GetAwakening();
    std::int32_t bonus = Growth.Value() * Meta->GrowthAttack;
    for (std::int32_t level = 1; level <= Awakening.Value(); ++level) {
        if (awakening.GetOption(level) == StatType::SpecificSkillAttackBonus) bonus += awakening.GetStat(level);
    }
    Bonus = bonus;
}

void DbUserSkill::MergeIt(std::int32_t) { throw std::logic_error("Skill cannot be merged"); }

void DbUserSkill::AddToWisdom(std::int32_t) { throw std::logic_error("Skill can not be added to the wisdom."); }

void DbUserSkill::GrowthIt() {
    Add(Growth, 1);
    SetBonus();
    QuestRules().Call(&IQuestRules::DoQuests, QuestType::SkillGrowth, 1);
}

void DbUserSkill::AwakeningIt() {
    SpendAwakening();
    SetBonus();
    StatRules().Call(&IStatRules::Apply, Meta->GetAwakening()->GetOption(Awakening.Value()));
    QuestRules().Call(&IQuestRules::SetQuest, QuestType::CheckSkillAwakening, TotalAwakening());
}

}  // namespace Data
