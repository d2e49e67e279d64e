#pragma once

#include <cstdint>

#include "core/IDayDiffChecker.h"
#include "data/DbField.h"
#include "data/DbUserModel.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// The hero's progress: level and experience, the stage ladder, every dungeon's level, the
// ranking maxima, the summon-level tracks, the book unit's level, promotion and VIP points.
class DbUserLevel : public DbUserModel<DbUserLevel>, public Utils::IDayDiffChecker {
public:
    // The new player's row; the saved Level record's table gives its values.
    DbUserLevel();

    DbField<std::int32_t> Level{{}, Id(), this};
    DbField<platform::BigInteger> Exp{{}, Id(), this};
    DbField<std::int32_t> Stage{{}, Id(), this};
    DbField<std::int32_t> MaxStage{{}, Id(), this};
    DbField<bool> IsStageClear{{}, Id(), this};
    DbField<std::int32_t> AwakeningDungeonStage{{}, Id(), this};
    DbField<std::int32_t> SkillGrowthDungeonStage{{}, Id(), this};
    DbField<std::int32_t> PetDungeonStage{{}, Id(), this};
    DbField<std::int32_t> WeaponGrowthDungeonStage{{}, Id(), this};
    DbField<std::int32_t> AccessoryGrowthDungeonStage{{}, Id(), this};
    DbField<std::int64_t> WeaponGrowthDungeonReward{{}, Id(), this};
    DbField<std::int64_t> AccessoryGrowthDungeonReward{{}, Id(), this};
    DbField<std::int32_t> TrainingGroundStage{{}, Id(), this};
    DbField<std::int32_t> BibleLevel{{}, Id(), this};
    DbField<std::int32_t> Promotion{{}, Id(), this};
    DbField<platform::BigInteger> MaxPower{{}, Id(), this};
    DbField<platform::BigInteger> MaxTraining{{}, Id(), this};
    DbField<std::int32_t> WeaponSummonLevel{{}, Id(), this};
    DbField<std::int32_t> WeaponSummonReward{{}, Id(), this};
    DbField<platform::BigInteger> WeaponSummonExp{{}, Id(), this};
    DbField<std::int32_t> AccessorySummonLevel{{}, Id(), this};
    DbField<std::int32_t> AccessorySummonReward{{}, Id(), this};
    DbField<platform::BigInteger> AccessorySummonExp{{}, Id(), this};
    DbField<std::int32_t> SkillSummonLevel{{}, Id(), this};
    DbField<std::int32_t> SkillSummonReward{{}, Id(), this};
    DbField<platform::BigInteger> SkillSummonExp{{}, Id(), this};
    DbField<std::int32_t> NecklaceSummonLevel{{}, Id(), this};
    DbField<platform::BigInteger> NecklaceSummonExp{{}, Id(), this};
    DbField<std::int32_t> UnlimitedGroundStage{{}, Id(), this};
    DbField<std::int32_t> RaidGroundStage{{}, Id(), this};
    DbField<float> TotalVIPPoint{{}, Id(), this};

    Rows AdjustDataModification(Rows saved) override { return saved; }

    // The weekly training-ground reset, measured from the snapshot's levelResetDate, which it
    // then moves to now; the week turns on the DbPlay TrainingGroundResetDay weekday.
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
