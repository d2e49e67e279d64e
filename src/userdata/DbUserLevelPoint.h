#pragma once

#include <cstdint>

#include "data/DbField.h"
#include "data/DbUserModel.h"

namespace Data {

// The level points spent on each point stat; a new player has spent none.
class DbUserLevelPoint : public DbUserModel<DbUserLevelPoint> {
public:
    // The new player's row: every level 0.
    DbUserLevelPoint() = default;

    DbField<std::int32_t> AttackLevel{{}, Id(), this};
    DbField<std::int32_t> HpLevel{{}, Id(), this};
    DbField<std::int32_t> CriticalProbabilityLevel{{}, Id(), this};
    DbField<std::int32_t> CriticalAttackBonusLevel{{}, Id(), this};
    // Kept for the save only: no rule reads or writes it.
    DbField<std::int32_t> SkillDamageRateLevel{{}, Id(), this};
    DbField<std::int32_t> ExpBonusRateLevel{{}, Id(), this};
    DbField<std::int32_t> GoldBonusRateLevel{{}, Id(), this};
    DbField<std::int32_t> DashAttackBonusLevel{{}, Id(), this};
    DbField<std::int32_t> DebuffMonsterAttackLevel{{}, Id(), this};
    DbField<std::int32_t> DebuffMonsterHpLevel{{}, Id(), this};
    DbField<std::int32_t> WisdomAttackBonusLevel{{}, Id(), this};
    DbField<std::int32_t> WisdomHpBonusLevel{{}, Id(), this};
    DbField<std::int32_t> SoulAttackBonusLevel{{}, Id(), this};
    DbField<std::int32_t> SoulHpBonusLevel{{}, Id(), this};

    Rows AdjustDataModification(Rows saved) override { return saved; }

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
