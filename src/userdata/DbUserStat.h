#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbUserModel.h"

namespace Data {

// The level of each gold-bought stat.
class DbUserStat : public DbUserModel<DbUserStat> {
public:
    // The new player's row; the saved Stat record's table gives its values.
    DbUserStat();

    DbField<std::int32_t> AttackLevel{{}, Id(), this};
    DbField<std::int32_t> HpLevel{{}, Id(), this};
    DbField<std::int32_t> CriticalProbabilityLevel{{}, Id(), this};
    DbField<std::int32_t> CriticalAttackBonusLevel{{}, Id(), this};
    DbField<std::int32_t> AttackBonusLevel{{}, Id(), this};
    DbField<std::int32_t> HpBonusLevel{{}, Id(), this};
    DbField<std::int32_t> BossAttackBonusLevel{{}, Id(), this};

    Rows AdjustDataModification(Rows saved) override { return saved; }

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
