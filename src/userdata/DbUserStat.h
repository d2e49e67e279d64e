#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbUserModel.h"

namespace Data {

// The level of each gold-bought stat.
class DbUserStat : public DbUserModel<DbUserStat> {
public:
    // One level per field, in declaration order; the defaults are the new player's.
    struct Values {
        std::int32_t AttackLevel = 1;
        std::int32_t HpLevel = 1;
        std::int32_t CriticalProbabilityLevel = 1;
        std::int32_t CriticalAttackBonusLevel = 1;
        std::int32_t AttackBonusLevel = 0;
        std::int32_t HpBonusLevel = 0;
        std::int32_t BossAttackBonusLevel = 0;
    };

    DbUserStat() : DbUserStat(0, Values{}) {}
    DbUserStat(std::int32_t id, const Values& values);

    DbField<std::int32_t> AttackLevel;
    DbField<std::int32_t> HpLevel;
    DbField<std::int32_t> CriticalProbabilityLevel;
    DbField<std::int32_t> CriticalAttackBonusLevel;
    DbField<std::int32_t> AttackBonusLevel;
    DbField<std::int32_t> HpBonusLevel;
    DbField<std::int32_t> BossAttackBonusLevel;

    Rows AdjustDataModification(Rows saved) override { return saved; }

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
