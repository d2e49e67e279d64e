/*
 * Copies the progress record out of a live table row and builds a row back from it. Set reads each
 * column through Value() into a plain member, and ToRow hands the same members on as one braced
 * list of starting values. The two have to cover the same fields, or progress would be lost on the
 * way from row to record and back.
 */
#include "userdata/Level.h"

#include "userdata/DbUserLevel.h"

namespace Data {

// Overwrites every member, so nothing of an earlier record survives. Members are assigned by name,
// so the order of these lines is free, unlike the order in ToRow.
void Level::Set(const DbUserLevel& row) {
    level = row.Level.Value();
    exp = row.Exp.Value();
    stage = row.Stage.Value();
    maxStage = row.MaxStage.Value();
    isStageClear = row.IsStageClear.Value();
    awakeningDungeonStage = row.AwakeningDungeonStage.Value();
    skillGrowthDungeonStage = row.SkillGrowthDungeonStage.Value();
    petDungeonStage = row.PetDungeonStage.Value();
    weaponGrowthDungeonStage = row.WeaponGrowthDungeonStage.Value();
    accessoryGrowthDungeonStage = row.AccessoryGrowthDungeonStage.Value();
    weaponGrowthDungeonReward = row.WeaponGrowthDungeonReward.Value();
    accessoryGrowthDungeonReward = row.AccessoryGrowthDungeonReward.Value();
    trainingGroundStage = row.TrainingGroundStage.Value();
    bibleLevel = row.BibleLevel.Value();
    promotion = row.Promotion.Value();
    maxPower = row.MaxPower.Value();
    maxTraining = row.MaxTraining.Value();
    // The prefixes mark the summon tracks: wS weapon, aS accessory, sS skill, nS necklace. The
    // first three have a level, a reward and experience; the necklace track has no reward.
    wSLevel = row.WeaponSummonLevel.Value();
    wSReward = row.WeaponSummonReward.Value();
    wSExp = row.WeaponSummonExp.Value();
    aSLevel = row.AccessorySummonLevel.Value();
    aSReward = row.AccessorySummonReward.Value();
    aSExp = row.AccessorySummonExp.Value();
    sSLevel = row.SkillSummonLevel.Value();
    sSReward = row.SkillSummonReward.Value();
    sSExp = row.SkillSummonExp.Value();
    nSLevel = row.NecklaceSummonLevel.Value();
    nSExp = row.NecklaceSummonExp.Value();
    unlimitedGroundStage = row.UnlimitedGroundStage.Value();
    raidGroundStage = row.RaidGroundStage.Value();
    totalVIPPoint = row.TotalVIPPoint.Value();
}

std::unique_ptr<DbUserLevel> Level::ToRow() const {
    // The braced list is matched to Values by position, not by name. Neighbours such as stage and
    // maxStage share a type, so swapping them would still compile and put each value in the
    // other's column. The leading 0 is the row id.
    return std::make_unique<DbUserLevel>(0, DbUserLevel::Values{level,
                               exp,
                               stage,
                               maxStage,
                               isStageClear,
                               awakeningDungeonStage,
                               skillGrowthDungeonStage,
                               petDungeonStage,
                               weaponGrowthDungeonStage,
                               accessoryGrowthDungeonStage,
                               weaponGrowthDungeonReward,
                               accessoryGrowthDungeonReward,
                               trainingGroundStage,
                               bibleLevel,
                               promotion,
                               maxPower,
                               maxTraining,
                               wSLevel,
                               wSReward,
                               wSExp,
                               aSLevel,
                               aSReward,
                               aSExp,
                               sSLevel,
                               sSReward,
                               sSExp,
                               nSLevel,
                               nSExp,
                               unlimitedGroundStage,
                               raidGroundStage,
                               totalVIPPoint});
}

}  // namespace Data
