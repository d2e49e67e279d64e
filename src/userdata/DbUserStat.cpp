#include "userdata/DbUserStat.h"

namespace Data {

DbUserStat::DbUserStat(std::int32_t id, const Values& v)
    : DbUserModel(id),
      AttackLevel(v.AttackLevel, id, this),
      HpLevel(v.HpLevel, id, this),
      CriticalProbabilityLevel(v.CriticalProbabilityLevel, id, this),
      CriticalAttackBonusLevel(v.CriticalAttackBonusLevel, id, this),
      AttackBonusLevel(v.AttackBonusLevel, id, this),
      HpBonusLevel(v.HpBonusLevel, id, this),
      BossAttackBonusLevel(v.BossAttackBonusLevel, id, this) {}

}  // namespace Data
