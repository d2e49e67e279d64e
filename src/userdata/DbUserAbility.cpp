/*
 * Creates the ability slots of a new player and rerolls single slots. A reroll stores the new
 * option, grade and rune first and then has the stat rules apply the stats concerned.
 */
#include "userdata/DbUserAbility.h"

#include <memory>
#include <utility>

#include "data/DbAbilityOption.h"
#include "data/DbAbilityOptionSummon.h"
#include "data/DbAbilityRune.h"
#include "userdata/StatRules.h"

namespace Data {

DbUserAbility::DbUserAbility(std::int32_t id, bool isUsing, bool isLocked, StatType option, GradeType optionGrade,
                             StatType rune)
    : DbUserModel(id),
      IsUsing(isUsing, id, this),
      IsLocked(isLocked, id, this),
      Option(option, id, this),
      OptionGrade(optionGrade),
      Rune(rune) {}

DbUserAbility::Rows DbUserAbility::AdjustDataModification(Rows saved) {
    return saved.empty() ? GetInitials() : std::move(saved);
}

DbUserAbility::Rows DbUserAbility::GetInitials() {
    Rows rows;
    for (std::int32_t id = 0; id < kPresets * kSlotsPerPreset; ++id) {
        // Ids run from 0 to 24. Those below 5 are preset 0 and start in use; slot 5, the first of
        // preset 1, does not.
        rows.push_back(std::make_unique<DbUserAbility>(id, id < kSlotsPerPreset, false, StatType::None,
                                                       GradeType::Normal, StatType::None));
    }
    return rows;
}

GradeType DbUserAbility::Change() {
    if (IsLocked.Value()) return OptionGrade;
    // Read before the reroll overwrites it, since the replaced stat also has to go to the stat
    // rules. It is None for a slot never rolled.
    const StatType old = Option.Value();
    Option.SetValue(DbAbilityOption::GetRandom());
    OptionGrade = DbAbilityOptionSummon::GetRandomGrade();
    Rune = DbAbilityRune::GetRandom();
    // Both calls come after all three fields are set, so the rules see the finished slot.
    StatRules().Call(&IStatRules::Apply, old);
    StatRules().Call(&IStatRules::Apply, Option.Value());
    return OptionGrade;
}

void DbUserAbility::SetLock(bool isLocked) { IsLocked.SetValue(isLocked); }

}  // namespace Data
