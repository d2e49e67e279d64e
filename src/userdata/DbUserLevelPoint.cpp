/*
 * Builds a point row from its saved values, tying each field to the row's id and to the row
 * itself.
 */
#include "userdata/DbUserLevelPoint.h"

namespace Data {

// These initializers replace the empty defaults in the header. A new stat must be added here too,
// or it would start at its default and its saved level would be dropped.
DbUserLevelPoint::DbUserLevelPoint(std::int32_t id, const Values& v)
    : DbUserModel(id),
      AttackLevel(v.AttackLevel, id, this),
      HpLevel(v.HpLevel, id, this),
      CriticalProbabilityLevel(v.CriticalProbabilityLevel, id, this),
      CriticalAttackBonusLevel(v.CriticalAttackBonusLevel, id, this),
      SkillDamageRateLevel(v.SkillDamageRateLevel, id, this),
      ExpBonusRateLevel(v.ExpBonusRateLevel, id, this),
      GoldBonusRateLevel(v.GoldBonusRateLevel, id, this),
      DashAttackBonusLevel(v.DashAttackBonusLevel, id, this),
      DebuffMonsterAttackLevel(v.DebuffMonsterAttackLevel, id, this),
      DebuffMonsterHpLevel(v.DebuffMonsterHpLevel, id, this),
      WisdomAttackBonusLevel(v.WisdomAttackBonusLevel, id, this),
      WisdomHpBonusLevel(v.WisdomHpBonusLevel, id, this),
      SoulAttackBonusLevel(v.SoulAttackBonusLevel, id, this),
      SoulHpBonusLevel(v.SoulHpBonusLevel, id, this) {}

}  // namespace Data
