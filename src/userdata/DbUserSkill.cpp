/*
 * Derives a skill's damage bonus and carries out its growth and awakening. Bonus depends on Growth
 * and Awakening, so both operations change their field first, then call SetBonus, and only then
 * the stat and quest hooks. Merging and spending into wisdom throw.
 */
#include "userdata/DbUserSkill.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "userdata/EquipmentHooks.h"
#include "userdata/RulesHooks.h"

namespace Data {

void DbUserSkill::SetBonus() {
    const std::int32_t awakening = Awakening.Value();
    // Checked first because this value bounds the loop of level lookups below.
    if (awakening < 0 || awakening > kMaxAwakening) {
        throw std::out_of_range("Awakening " + std::to_string(awakening) + " is outside 0 to " +
                                std::to_string(kMaxAwakening));
    }
    const IDbEquipmentAwakening& levels = *Meta->GetAwakening();
    // Both factors may come from a save, so the product is taken in 64 bits and checked.
    std::int64_t bonus = std::int64_t{Growth.Value()} * Meta->GrowthAttack;
    // With Growth 10, GrowthAttack 3 and awakening 2, where only level 2 has the matching option
    // with a stat of 20, the bonus is 30 + 20 = 50.
    for (std::int32_t level = 1; level <= awakening; ++level) {
        if (levels.GetOption(level) == StatType::SpecificSkillAttackBonus) bonus += levels.GetStat(level);
    }
    if (bonus < std::numeric_limits<std::int32_t>::min() || bonus > std::numeric_limits<std::int32_t>::max()) {
        throw std::out_of_range("Growth " + std::to_string(Growth.Value()) + " gives the bonus " + std::to_string(bonus) +
                                ", beyond the int range");
    }
    // Reached only after both checks, so a throw leaves the earlier Bonus in place.
    Bonus = static_cast<std::int32_t>(bonus);
}

void DbUserSkill::MergeIt(std::int32_t) { throw std::logic_error("Skill cannot be merged"); }

void DbUserSkill::AddToWisdom(std::int32_t) { throw std::logic_error("Skill can not be added to the wisdom."); }

void DbUserSkill::GrowthIt() {
    Add(Growth, 1);
    SetBonus();
    CallHook(EquipmentRules().doQuests, QuestType::SkillGrowth, 1);
}

void DbUserSkill::AwakeningIt() {
    SpendAwakening();
    SetBonus();
    CallHook(Rules().totalStatApply, Meta->GetAwakening()->GetOption(Awakening.Value()));
    CallHook(EquipmentRules().setQuest, QuestType::CheckSkillAwakening, TotalAwakening());
}

}  // namespace Data
