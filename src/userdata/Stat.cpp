/*
 * Converts between a Stat and its DbUserStat row: Set reads seven level columns, and ToRow builds
 * a new row.
 */
#include "userdata/Stat.h"

#include "userdata/DbUserStat.h"

namespace Data {

void Stat::Set(const DbUserStat& row) {
    attackLevel = row.AttackLevel.Value();
    hpLevel = row.HpLevel.Value();
    cpLevel = row.CriticalProbabilityLevel.Value();
    cdrLevel = row.CriticalAttackBonusLevel.Value();
    attackBonusLevel = row.AttackBonusLevel.Value();
    hpBonusLevel = row.HpBonusLevel.Value();
    bossAttackBonusLevel = row.BossAttackBonusLevel.Value();
}

// The values are positional, so their order has to match DbUserStat::Values; the row gets id 0.
std::unique_ptr<DbUserStat> Stat::ToRow() const {
    return std::make_unique<DbUserStat>(0, DbUserStat::Values{attackLevel, hpLevel, cpLevel, cdrLevel,
                                                              attackBonusLevel, hpBonusLevel, bossAttackBonusLevel});
}

}  // namespace Data
