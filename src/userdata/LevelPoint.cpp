/*
 * Moves the point-stat levels between the record and a DbUserLevelPoint row, by name in Set and by
 * position in ToRow.
 */
#include "userdata/LevelPoint.h"

#include "userdata/DbUserLevelPoint.h"

namespace Data {

void LevelPoint::Set(const DbUserLevelPoint& row) {
    attackLevel = row.AttackLevel.Value();
    hpLevel = row.HpLevel.Value();
    // The record's short names do not all spell out their column: cpLevel is the critical
    // probability and cdrLevel the critical attack bonus. Keep these pairs the same as in Keys.
    cpLevel = row.CriticalProbabilityLevel.Value();
    cdrLevel = row.CriticalAttackBonusLevel.Value();
    sdLevel = row.SkillDamageRateLevel.Value();
    ebrLevel = row.ExpBonusRateLevel.Value();
    gbrLevel = row.GoldBonusRateLevel.Value();
    dashAttackBonusLevel = row.DashAttackBonusLevel.Value();
    debuffMonsterAttackLevel = row.DebuffMonsterAttackLevel.Value();
    debuffMonsterHpLevel = row.DebuffMonsterHpLevel.Value();
    wisdomAttackBonusLevel = row.WisdomAttackBonusLevel.Value();
    wisdomHpBonusLevel = row.WisdomHpBonusLevel.Value();
    soulAttackBonusLevel = row.SoulAttackBonusLevel.Value();
    soulHpBonusLevel = row.SoulHpBonusLevel.Value();
}

std::unique_ptr<DbUserLevelPoint> LevelPoint::ToRow() const {
    // The values follow the order of Values. All of them are 32-bit integers in the record, so the
    // compiler would not notice two that changed places.
    return std::make_unique<DbUserLevelPoint>(
        0, DbUserLevelPoint::Values{attackLevel, hpLevel, cpLevel, cdrLevel, sdLevel, ebrLevel, gbrLevel,
                                    dashAttackBonusLevel, debuffMonsterAttackLevel, debuffMonsterHpLevel,
                                    wisdomAttackBonusLevel, wisdomHpBonusLevel, soulAttackBonusLevel,
                                    soulHpBonusLevel});
}

}  // namespace Data
