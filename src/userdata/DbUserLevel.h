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
    // One value per field, in declaration order; the defaults are the new player's.
    struct Values {
        std::int32_t Level = 1;
        platform::BigInteger Exp{};
        std::int32_t Stage = 1;
        std::int32_t MaxStage = 1;
        bool IsStageClear = true;
        std::int32_t AwakeningDungeonStage = 1;
        std::int32_t SkillGrowthDungeonStage = 1;
        std::int32_t PetDungeonStage = 1;
        std::int32_t WeaponGrowthDungeonStage = 1;
        std::int32_t AccessoryGrowthDungeonStage = 1;
        std::int64_t WeaponGrowthDungeonReward = 0;
        std::int64_t AccessoryGrowthDungeonReward = 0;
        std::int32_t TrainingGroundStage = 0;
        std::int32_t BibleLevel = 0;
        std::int32_t Promotion = 0;
        platform::BigInteger MaxPower{};
        platform::BigInteger MaxTraining{};
        std::int32_t WeaponSummonLevel = 1;
        std::int32_t WeaponSummonReward = 1;
        platform::BigInteger WeaponSummonExp{};
        std::int32_t AccessorySummonLevel = 1;
        std::int32_t AccessorySummonReward = 1;
        platform::BigInteger AccessorySummonExp{};
        std::int32_t SkillSummonLevel = 1;
        std::int32_t SkillSummonReward = 1;
        platform::BigInteger SkillSummonExp{};
        std::int32_t NecklaceSummonLevel = 1;
        platform::BigInteger NecklaceSummonExp{};
        std::int32_t UnlimitedGroundStage = 0;
        std::int32_t RaidGroundStage = 0;
        float TotalVIPPoint = 0.f;
    };

    DbUserLevel() : DbUserLevel(0, Values{}) {}
    // From the saved Level record.
    DbUserLevel(std::int32_t id, const Values& values);

    DbField<std::int32_t> Level;
    DbField<platform::BigInteger> Exp;
    DbField<std::int32_t> Stage;
    DbField<std::int32_t> MaxStage;
    DbField<bool> IsStageClear;
    DbField<std::int32_t> AwakeningDungeonStage;
    DbField<std::int32_t> SkillGrowthDungeonStage;
    DbField<std::int32_t> PetDungeonStage;
    DbField<std::int32_t> WeaponGrowthDungeonStage;
    DbField<std::int32_t> AccessoryGrowthDungeonStage;
    DbField<std::int64_t> WeaponGrowthDungeonReward;
    DbField<std::int64_t> AccessoryGrowthDungeonReward;
    DbField<std::int32_t> TrainingGroundStage;
    DbField<std::int32_t> BibleLevel;
    DbField<std::int32_t> Promotion;
    DbField<platform::BigInteger> MaxPower;
    DbField<platform::BigInteger> MaxTraining;
    DbField<std::int32_t> WeaponSummonLevel;
    DbField<std::int32_t> WeaponSummonReward;
    DbField<platform::BigInteger> WeaponSummonExp;
    DbField<std::int32_t> AccessorySummonLevel;
    DbField<std::int32_t> AccessorySummonReward;
    DbField<platform::BigInteger> AccessorySummonExp;
    DbField<std::int32_t> SkillSummonLevel;
    DbField<std::int32_t> SkillSummonReward;
    DbField<platform::BigInteger> SkillSummonExp;
    DbField<std::int32_t> NecklaceSummonLevel;
    DbField<platform::BigInteger> NecklaceSummonExp;
    DbField<std::int32_t> UnlimitedGroundStage;
    DbField<std::int32_t> RaidGroundStage;
    DbField<float> TotalVIPPoint;

    Rows AdjustDataModification(Rows saved) override { return saved; }

    // The weekly training-ground reset, measured from the snapshot's levelResetDate, which it
    // then moves to now; the week turns on the DbPlay TrainingGroundResetDay weekday.
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;

protected:
    Rows GetInitials() override { return OneRow(); }
};

}  // namespace Data
