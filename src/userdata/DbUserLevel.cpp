#include "userdata/DbUserLevel.h"

#include <stdexcept>

#include "core/Define.h"
#include "data/DbPlay.h"
#include "userdata/SnapshotHooks.h"

namespace Data {

DbUserLevel::DbUserLevel(std::int32_t id, const Values& v)
    : DbUserModel(id),
      Level(v.Level, id, this),
      Exp(v.Exp, id, this),
      Stage(v.Stage, id, this),
      MaxStage(v.MaxStage, id, this),
      IsStageClear(v.IsStageClear, id, this),
      AwakeningDungeonStage(v.AwakeningDungeonStage, id, this),
      SkillGrowthDungeonStage(v.SkillGrowthDungeonStage, id, this),
      PetDungeonStage(v.PetDungeonStage, id, this),
      WeaponGrowthDungeonStage(v.WeaponGrowthDungeonStage, id, this),
      AccessoryGrowthDungeonStage(v.AccessoryGrowthDungeonStage, id, this),
      WeaponGrowthDungeonReward(v.WeaponGrowthDungeonReward, id, this),
      AccessoryGrowthDungeonReward(v.AccessoryGrowthDungeonReward, id, this),
      TrainingGroundStage(v.TrainingGroundStage, id, this),
      BibleLevel(v.BibleLevel, id, this),
      Promotion(v.Promotion, id, this),
      MaxPower(v.MaxPower, id, this),
      MaxTraining(v.MaxTraining, id, this),
      WeaponSummonLevel(v.WeaponSummonLevel, id, this),
      WeaponSummonReward(v.WeaponSummonReward, id, this),
      WeaponSummonExp(v.WeaponSummonExp, id, this),
      AccessorySummonLevel(v.AccessorySummonLevel, id, this),
      AccessorySummonReward(v.AccessorySummonReward, id, this),
      AccessorySummonExp(v.AccessorySummonExp, id, this),
      SkillSummonLevel(v.SkillSummonLevel, id, this),
      SkillSummonReward(v.SkillSummonReward, id, this),
      SkillSummonExp(v.SkillSummonExp, id, this),
      NecklaceSummonLevel(v.NecklaceSummonLevel, id, this),
      NecklaceSummonExp(v.NecklaceSummonExp, id, this),
      UnlimitedGroundStage(v.UnlimitedGroundStage, id, this),
      RaidGroundStage(v.RaidGroundStage, id, this),
      TotalVIPPoint(v.TotalVIPPoint, id, this) {}

void DbUserLevel::HandleDayDiff(platform::DateTime now, int) {
    const SnapshotHooks& snapshot = Snapshot();
    if (!snapshot.levelResetDate || !snapshot.setLevelResetDate) {
        throw std::logic_error("the level row's reset date is not connected to the snapshot");
    }
    const DbPlay* resetDay = DbPlay::Get(PlayType::TrainingGroundResetDay);
    if (!resetDay) throw std::runtime_error("DbPlay has no TrainingGroundResetDay row");

    const platform::DateTime prev = snapshot.levelResetDate();
    const int days = Define::GetDayDiff(prev, now);
    if (Define::IsWeekDiff(prev, now, days, static_cast<DayOfWeek>(static_cast<int>(resetDay->Value)))) {
        TrainingGroundStage.SetValue(0);
        MaxTraining.SetValue(0);
    }
    snapshot.setLevelResetDate(now);
}

}  // namespace Data
