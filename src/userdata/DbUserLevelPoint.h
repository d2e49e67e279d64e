#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbUserModel.h"

namespace Data {

// The level points spent on each point stat; a new player has spent none.
class DbUserLevelPoint : public DbUserModel<DbUserLevelPoint> {
public:
    // One level per field, in declaration order.
    struct Values {
        std::int32_t AttackLevel = 0;
        std::int32_t HpLevel = 0;
        std::int32_t CriticalProbabilityLevel = 0;
        std::int32_t CriticalAttackBonusLevel = 0;
        std::int32_t SkillDamageRateLevel = 0;
        std::int32_t ExpBonusRateLevel = 0;
        std::int32_t GoldBonusRateLevel = 0;
        std::int32_t DashAttackBonusLevel = 0;
        std::int32_t DebuffMonsterAttackLevel = 0;
        std::int32_t DebuffMonsterHpLevel = 0;
        std::int32_t WisdomAttackBonusLevel = 0;
        std::int32_t WisdomHpBonusLevel = 0;
        std::int32_t SoulAttackBonusLevel = 0;
        std::int32_t SoulHpBonusLevel = 0;
    };

    DbUserLevelPoint() : DbUserLevelPoint(0, Values{}) {}
    DbUserLevelPoint(std::int32_t id, const Values& values);

    DbField<std::int32_t> AttackLevel;
    DbField<std::int32_t> HpLevel;
    DbField<std::int32_t> CriticalProbabilityLevel;
    DbField<std::int32_t> CriticalAttackBonusLevel;
    // Kept for the save only: no rule reads or writes it.
    DbField<std::int32_t> SkillDamageRateLevel;
    DbField<std::int32_t> ExpBonusRateLevel;
    DbField<std::int32_t> GoldBonusRateLevel;
    DbField<std::int32_t> DashAttackBonusLevel;
    DbField<std::int32_t> DebuffMonsterAttackLevel;
    DbField<std::int32_t> DebuffMonsterHpLevel;
    DbField<std::int32_t> WisdomAttackBonusLevel;
    DbField<std::int32_t> WisdomHpBonusLevel;
    DbField<std::int32_t> SoulAttackBonusLevel;
    DbField<std::int32_t> SoulHpBonusLevel;

    Rows AdjustDataModification(Rows saved) override { return saved; }

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
