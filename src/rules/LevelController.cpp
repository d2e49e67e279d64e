/*
 * Moves the player along the stage ladder and settles how each run ends. OnStageClear and
 * OnStageFailed are the two entries: they switch on the field, pay rewards, raise the stored
 * progress in the live DbUserLevel row, report quests and open the dungeon entrance or a result
 * screen. Stage is where the player stands, MaxStage the highest stage passed, and IsStageClear
 * tells whether the current one counts as cleared. Wallet, screen and run calls go through
 * Neighbours(), which must be installed before either entry is used. The lock queries at the end
 * compare the same progress with design goals.
 */
#include "rules/LevelController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/EnumNames.h"
#include "data/DbDungeonMeta.h"
#include "data/DbSelector.h"
#include "data/DbDungeonRewards.h"
#include "data/DbPromotion.h"
#include "data/DbScenario.h"
#include "data/DbStageReward.h"
#include "data/DbTrainingGroundLevel.h"
#include "data/IDbDungeonReward.h"
#include "data/NotDefinedExceptions.h"
#include "rules/DesignRow.h"
#include "rules/PlayController.h"
#include "rules/QuestController.h"
#include "rules/RewardLines.h"
#include "rules/SettingController.h"
#include "rules/WalletParts.h"
#include "userdata/DbUserStat.h"
#include "userdata/LiveRow.h"

namespace Controller {

using Data::DbStageLevel;
using Data::FieldType;
using Utils::GameOverType;
using platform::BigInteger;

namespace {

constexpr std::int32_t kUnreleasedStage = 999999;

bool IsAutoProgress() { return SettingController::Data().IsAutoProgress.Value(); }

Data::DbUserStat& GoldStats() { return Data::LiveRow<Data::DbUserStat>("DbUserStat"); }

}  // namespace

Data::DbUserLevel& LevelController::Data() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel"); }

const DbStageLevel& LevelController::StageMeta() { return DesignRow<DbStageLevel>(Data().Stage.Value()); }

ILadderNeighbours& LevelController::Neighbours() {
    if (!neighbours) throw std::logic_error("LevelController's neighbours are not installed");
    return *neighbours;
}

void LevelController::PlayStage(const DbStageLevel& row, bool isClear) {
    Data().Stage.SetValue(row.Id);
    Data().IsStageClear.SetValue(isClear);
}

void LevelController::SetFirstStage() {
    Data::DbUserLevel& level = Data();
    // A run start steps up when auto-progress is on and the current stage is cleared: standing on
    // a cleared 12 starts 13 as uncleared. On the last row, whose id equals Count(), the stage
    // stays.
    if (!IsAutoProgress() || !level.IsStageClear.Value() || level.Stage.Value() >= DbStageLevel::Count()) return;
    PlayStage(DesignRow<DbStageLevel>(level.Stage.Value() + 1), false);
}

// Works from the highest passed stage, not from the one being played. With MaxStage 40 it gives
// row 41, or row 42 when auto-progress is on and IsPass holds for 41; if there is no 42, the
// current stage is kept.
const DbStageLevel& LevelController::GetNextStage() {
    const std::int32_t max = Data().MaxStage.Value();
    if (const DbStageLevel* next = DbStageLevel::Get(max + 1)) {
        if (!IsAutoProgress() || !IsPass(*next)) return *next;
        const DbStageLevel* after = DbStageLevel::Get(max + 2);
        return after ? *after : StageMeta();
    }
    // This relies on ladder ids running from 1 without gaps, so that the row count is also the
    // last id.
    if (max == DbStageLevel::Count()) {
        // The last stage is cleared: there is nowhere further to go on its own.
        SettingController::I().OnStageFailed();
        return DesignRow<DbStageLevel>(max);
    }
    return StageMeta();
}

// With auto-progress on, the next stage comes from GetNextStage. With it off, a normal stage
// repeats and a boss stage leads to the row after it.
void LevelController::GoNextStage() {
    const DbStageLevel* meta = &StageMeta();
    if (IsAutoProgress()) {
        meta = &GetNextStage();
    } else if (meta->StageType == Data::StageType::Boss) {
        // After a last row that is a boss stage there is no next row: the stage stays.
        if (const DbStageLevel* next = DbStageLevel::Get(meta->Id + 1)) meta = next;
    }
    // A stage at or below MaxStage starts as cleared, so failing it does not push the player back.
    PlayStage(*meta, IsPass(*meta) || Data().MaxStage.Value() >= meta->Id);
}

void LevelController::MoveStage(std::int32_t toMove) {
    // The run ends first, while Stage still names the stage being left; the target is written
    // after that, so nothing the ending does to Stage can replace it.
    Neighbours().EndRunForMove();
    const DbStageLevel& row = DesignRow<DbStageLevel>(toMove);
    PlayStage(row, Data().MaxStage.Value() >= row.Id);
}

bool LevelController::GetIsStageClear() const {
    const FieldType field = Neighbours().CurField();
    if (field == FieldType::Stage) {
        return Data().MaxStage.Value() >= Data().Stage.Value() || Data().IsStageClear.Value();
    }
    // The test leans on the enum's order: a field after Stage and up to RaidDungeon has no clear
    // state and answers false, and one outside that span throws.
    if (field > FieldType::Stage && field <= FieldType::RaidDungeon) return false;
    throw Exceptions::NotDefinedFieldException(field);
}

std::int32_t LevelController::OnStageClear(FieldType clearType, std::int32_t clearStage) {
    std::int32_t wait = kNoSpawn;
    switch (clearType) {
        case FieldType::Stage: ClearLadderStage(wait); break;
        case FieldType::Awakening:
        case FieldType::SkillGrowth:
        case FieldType::Pet:
            ClearDungeonStage(clearType, clearStage);
            Neighbours().OpenDungeonEntrance(clearType);
            break;
        case FieldType::TrainingDungeon:
            TrainingResult();
            wait = kTrainingRunDelay;
            Neighbours().OpenDungeonEntrance(clearType);
            break;
        case FieldType::UnlimitedDungeon:
            UnlimitedResult(clearStage);
            wait = kTrainingRunDelay;
            Neighbours().OpenDungeonEntrance(clearType);
            break;
        case FieldType::Promotion: Promote(); break;
        case FieldType::RaidDungeon: Neighbours().OpenDungeonEntrance(clearType); break;
        // The weapon and accessory growth dungeons land here too: their runs end through
        // OnStageFailed, which pays them.
        default: throw Exceptions::NotDefinedFieldException(clearType);
    }
    // Runs after the handler because it reads the MaxStage that a ladder clear has just raised.
    GoNextStage();
    return wait;
}

void LevelController::ClearLadderStage(std::int32_t& wait) {
    ILadderNeighbours& around = Neighbours();
    Data::DbUserLevel& level = Data();
    const std::int32_t stage = level.Stage.Value();
    around.CheckEventPackage(stage);
    // A stage at or below MaxStage has paid its first-clear reward already, so a replay pays
    // nothing here and just sets the delay when auto-progress is on.
    if (level.MaxStage.Value() >= stage) {
        if (IsAutoProgress()) wait = kNextRunDelay;
        return;
    }
    const Data::DbStageReward& reward = DesignRow<Data::DbStageReward>(stage);
    around.GetReward(reward.FirstClearReward, reward.FirstClearRewardCounts);
    around.SetDiaLog(reward.FirstClearRewardCounts);
    if (stage == kReviewStage) around.ShowReview();
    const DbStageLevel* next = DbStageLevel::Get(stage + 1);
    // A following row for which IsPass holds is counted as passed together with this one: clearing
    // 40 then stores 41, and GetNextStage goes on from there.
    level.MaxStage.SetValue(next && IsPass(*next) ? stage + 1 : stage);
    around.SetDisplayInfo();
    level.IsStageClear.SetValue(true);
    QuestController::I().SetQuest(Data::QuestType::CheckStageClear, stage);
    around.ShowStageClear(reward.FirstClearReward, reward.FirstClearRewardCounts);
}

Data::DbField<std::int32_t>* LevelController::StageField(FieldType type) {
    Data::DbUserLevel& level = Data();
    switch (type) {
        case FieldType::Awakening: return &level.AwakeningDungeonStage;
        case FieldType::SkillGrowth: return &level.SkillGrowthDungeonStage;
        case FieldType::Pet: return &level.PetDungeonStage;
        case FieldType::WeaponGrowth: return &level.WeaponGrowthDungeonStage;
        case FieldType::AccessoryGrowth: return &level.AccessoryGrowthDungeonStage;
        case FieldType::TrainingDungeon: return &level.TrainingGroundStage;
        case FieldType::UnlimitedDungeon: return &level.UnlimitedGroundStage;
        // The raid dungeon keeps no stage: GetCurStage throws on this null and SetCurStage skips
        // the write.
        case FieldType::RaidDungeon: return nullptr;
        default: throw Exceptions::NotDefinedFieldException(type);
    }
}

std::int32_t LevelController::GetCurStage(FieldType type) const {
    Data::DbField<std::int32_t>* field = StageField(type);
    // The training ground is read by its level, never as a stage to clear.
    if (!field || type == FieldType::TrainingDungeon) throw Exceptions::NotDefinedFieldException(type);
    return field->Value();
}

void LevelController::SetCurStage(FieldType type, std::int32_t stage) {
    if (Data::DbField<std::int32_t>* field = StageField(type)) field->SetValue(stage);
}

void LevelController::ClearDungeonStage(FieldType dungeon, std::int32_t stage) {
    ILadderNeighbours& around = Neighbours();
    // Without one unit of what the dungeon row names in Use, nothing is paid, shown or reported.
    if (!around.TryUse(DesignRow<Data::DbDungeonMeta>(dungeon).Use, 1)) return;
    Data::IDbDungeonReward* row = Data::DbSelector::GetReward(dungeon, stage);
    if (!row) throw MissingDesignRowException("The " + Utils::EnumToString(dungeon) + " dungeon has no reward row " +
                                              std::to_string(stage));
    std::vector<Data::DbReward> rewards = row->GetRewards();
    const auto earn = dungeon == FieldType::Awakening     ? Data::StatType::AwakeningDungeonEarn
                      : dungeon == FieldType::SkillGrowth ? Data::StatType::SkillGrowthDungeonEarn
                                                          : Data::StatType::None;
    if (earn != Data::StatType::None) {
        // The stat is a percentage: 250 at a stat of 120 pays 250 x 120 / 100 = 300. Multiplying
        // first keeps the remainder of 250 / 100 from being lost.
        for (Data::DbReward& line : rewards) line.count = line.count * around.Stat(earn) / 100;
    }
    around.VVipAddDungeonReward(rewards);
    around.GetRewards(rewards);
    // Only the first clear of the newest stage pays its first-clear lines.
    if (stage >= GetCurStage(dungeon)) {
        const std::vector<Data::DbReward> first = row->GetFirstClearReward();
        around.GetRewards(first);
        for (const Data::DbReward& line : first) {
            if (line.currencyType == Data::CurrencyType::Dia) around.SetDiaLog(line.count);
        }
        // Both lists have been paid by now; joining them serves the toast, which shows one list.
        rewards.insert(rewards.end(), first.begin(), first.end());
        SetCurStage(dungeon, stage + 1);
    }
    around.ShowRewardToast(kDungeonClearToast, rewards, true);
    QuestController::I().DoQuests(Data::QuestType::DungeonClear, 1);
    const auto check = dungeon == FieldType::Awakening     ? Data::QuestType::CheckAwakeningDungeonClear
                       : dungeon == FieldType::SkillGrowth ? Data::QuestType::CheckSkillDungeonClear
                                                           : Data::QuestType::CheckPetDungeonClear;
    // The field holds the next stage to clear, so the highest cleared is one less: after a first
    // clear of 7 it holds 8 and the quest gets 7, and a replay of 3 still reports 7.
    QuestController::I().SetQuest(check, GetCurStage(dungeon) - 1);
}

template <class Reward>
std::vector<Data::DbReward> LevelController::PayLevels(std::int32_t from, std::int32_t to) {
    std::vector<Data::DbReward> merged;
    // The start level was paid before and the end level is included: from 3 to 5 pays levels 4 and
    // 5.
    for (std::int32_t index = from + 1; index <= to; ++index) {
        const Reward& row = DesignRow<Reward>(index);
        // Each level is paid here on its own; the merged list is for the dia log and the result
        // screen and must not be paid again.
        Neighbours().GetReward(row.RewardType, row.RewardCount);
        AddMerged(merged, Data::DbReward(row.RewardType, row.RewardCount, row.RewardId));
    }
    return merged;
}

void LevelController::TallyDia(const std::vector<Data::DbReward>& rewards) {
    for (const Data::DbReward& line : rewards) {
        if (line.currencyType == Data::CurrencyType::Dia) Neighbours().SetDiaLog(line.count);
    }
}

void LevelController::TrainingResult() {
    ILadderNeighbours& around = Neighbours();
    Data::DbUserLevel& level = Data();
    PlayController& play = PlayController::I();
    // Damage, level and record are copied before the fields change: the damage is reset for the
    // next run, and the result screen compares old with new.
    const BigInteger curDamage = play.damage.Value();
    const std::int32_t reached = Data::DbTrainingGroundLevel::GetLevelOfDamage(curDamage);
    const std::int32_t prevLevel = level.TrainingGroundStage.Value();
    const BigInteger prevDamage = level.MaxTraining.Value();
    play.damage.SetValue(BigInteger());
    if (curDamage > prevDamage) {
        level.MaxTraining.SetValue(curDamage);
        around.SetDisplayInfo();
    }
    std::vector<Data::DbReward> rewards;
    // The record can rise without reaching a new level, and a weaker run neither lowers the stored
    // level nor pays a level twice.
    if (prevLevel < reached) {
        rewards = PayLevels<Data::DbTrainingGroundReward>(prevLevel, reached);
        SetCurStage(FieldType::TrainingDungeon, reached);
    }
    TallyDia(rewards);
    around.RemoveTrainingStage();
    around.ShowTrainingResult(rewards, prevLevel, reached, prevDamage, curDamage);
}

void LevelController::UnlimitedResult(std::int32_t stage) {
    const std::int32_t prevStage = Data().UnlimitedGroundStage.Value();
    std::vector<Data::DbReward> rewards;
    if (prevStage < stage) {
        rewards = PayLevels<Data::DbUnlimitedGroundReward>(prevStage, stage);
        SetCurStage(FieldType::UnlimitedDungeon, stage);
    }
    TallyDia(rewards);
    Neighbours().ShowUnlimitedResult(rewards, prevStage, stage);
}

void LevelController::Promote() {
    ILadderNeighbours& around = Neighbours();
    const std::int32_t promotion = Data().Promotion.Value() + 1;
    // Stored first, so that the run refresh and the final stats that follow can work with the new
    // rank.
    Data().Promotion.SetValue(promotion);
    around.AddCostume(promotion);
    around.RefreshRun();
    IFinalStats& stats = WalletParts::Stats();
    stats.Apply(Data::StatType::FinalAttackBonus);
    stats.Apply(Data::StatType::FinalHpBonus);
    const auto& story = DesignRow<Data::DbScenario>(DesignRow<Data::DbPromotion>(promotion).SuccessScenarioId);
    around.ShowStory(story.StartScriptId, story.EndScriptId, Data::StoryType::PromotionSuccess, story.NameId);
    QuestController::I().SetQuest(Data::QuestType::CheckPromotion, promotion);
}

bool LevelController::OnStageFailed(FieldType failedType, GameOverType gameOverReason) {
    const bool sequence = failedType == FieldType::WeaponGrowth || failedType == FieldType::AccessoryGrowth;
    // Decided before the switch, because FailLadderStage may step back to a stage marked cleared,
    // which would change the answer. Weapon growth, accessory growth and unlimited runs get no
    // failure screen when the dungeon fails.
    const bool shown =
        (gameOverReason == GameOverType::StageFail && !Data().IsStageClear.Value()) ||
        (gameOverReason == GameOverType::DungeonFail && !sequence && failedType != FieldType::UnlimitedDungeon);
    if (shown) Neighbours().ShowStageFailed(failedType);
    switch (failedType) {
        case FieldType::Awakening:
        case FieldType::SkillGrowth:
        case FieldType::Pet:
        case FieldType::TrainingDungeon:
        case FieldType::UnlimitedDungeon:
        case FieldType::RaidDungeon: Neighbours().OpenDungeonEntrance(failedType); break;
        case FieldType::WeaponGrowth:
        case FieldType::AccessoryGrowth:
            // These two dungeons pay when the run ends, so a failure is their normal payout;
            // giving up forfeits it.
            if (gameOverReason != GameOverType::GiveUp) PaySequenceDungeon(failedType, gameOverReason);
            Neighbours().OpenDungeonEntrance(failedType);
            break;
        case FieldType::Promotion: break;
        case FieldType::Stage: FailLadderStage(gameOverReason); break;
        default: throw Exceptions::NotDefinedFieldException(failedType);
    }
    return shown;
}

void LevelController::PaySequenceDungeon(FieldType dungeon, GameOverType reason) {
    ILadderNeighbours& around = Neighbours();
    if (reason == GameOverType::StageMove) return;
    if (!around.TryUse(DesignRow<Data::DbDungeonMeta>(dungeon).Use, 1)) return;
    const std::int32_t stage = around.CurStage();
    Data::IDbDungeonReward* row = Data::DbSelector::GetReward(dungeon, stage);
    if (!row || row->GetRewards().empty()) {
        throw MissingDesignRowException("The " + Utils::EnumToString(dungeon) + " dungeon has no reward row " +
                                        std::to_string(stage));
    }
    std::vector<Data::DbReward> rewards = row->GetRewards();
    PlayController& play = PlayController::I();
    // A reference into the list, so the changes below reach what is paid. The list must not grow
    // while it is in use.
    Data::DbReward& stones = rewards.front();
    stones.count += play.sequenceReward;
    const bool weapon = dungeon == FieldType::WeaponGrowth;
    Data::DbField<std::int64_t>& best = weapon ? Data().WeaponGrowthDungeonReward : Data().AccessoryGrowthDungeonReward;
    // The best is recorded before the earn stat applies: a row of 100 plus 40 collected records
    // 140, and a stat of 150 then pays 210.
    best.SetValue(std::max(best.Value(), stones.count));
    stones.count = stones.count *
                   around.Stat(weapon ? Data::StatType::WeaponGrowthDungeonEarn : Data::StatType::AccessoryGrowthDungeonEarn) /
                   100;
    // Cleared once added, or the next run would be paid for it again.
    play.sequenceReward = 0;
    around.GetRewards(rewards);
    SetCurStage(dungeon, stage);
    around.ShowRewardToast(kSequencePayToast, rewards, false);
    QuestController::I().DoQuests(Data::QuestType::DungeonClear, 1);
}

void LevelController::FailLadderStage(GameOverType reason) {
    Neighbours().CheckEventPackage(Data().Stage.Value());
    if (reason == GameOverType::StageFail) SettingController::I().OnStageFailed();
    // The move writes its own target stage, so no step back is made.
    if (reason == GameOverType::StageMove) return;
    const DbStageLevel& meta = StageMeta();
    // A cleared stage, the first row and a row for which IsPass holds are kept; otherwise the
    // player drops one stage, marked cleared. Failing an uncleared 25 gives 24, from which
    // SetFirstStage climbs back to 25 if auto-progress is on.
    if (Data().IsStageClear.Value() || meta.Id == 1 || IsPass(meta)) {
        Data().Stage.SetValue(meta.Id);
        return;
    }
    PlayStage(DesignRow<DbStageLevel>(meta.Id - 1), true);
}

bool LevelController::CheckIsLocked(Data::LockType lock) const { return CheckIsLocked(DesignRow<Data::DbLock>(lock)); }

std::vector<Utils::WatchedField> LevelController::GetUpdatedFieldForLock(Data::LockType lock) const {
    return GetUpdatedFieldForLock(DesignRow<Data::DbLock>(lock));
}

bool LevelController::CheckIsLocked(const Data::DbLock& lock) const {
    using enum Data::LockConditionType;
    Data::DbUserLevel& level = Data();
    switch (lock.Condition) {
        // MaxStage is compared rather than Stage, so going back down the ladder does not lock a
        // feature again.
        case Stage: return level.MaxStage.Value() < lock.Goal;
        case Promotion: return level.Promotion.Value() < lock.Goal;
        case GuideQuest: {
            const Data::DbUserMainQuest& quest = QuestController::Data();
            // Once the guide is over this lock is open whatever the quest id.
            return quest.IsOnGuide.Value() && quest.QuestId.Value() < lock.Goal;
        }
        case BibleLevel: return level.BibleLevel.Value() < lock.Goal;
        case GuildLevel: return Neighbours().GuildLevel() < lock.Goal;
        case Update: return level.MaxStage.Value() < kUnreleasedStage;
        default: throw Exceptions::NotDefinedLockConditionException(lock.Condition);
    }
}

// Hands out pointers to live fields whose change can alter the answer of CheckIsLocked, for the
// caller to watch.
std::vector<Utils::WatchedField> LevelController::GetUpdatedFieldForLock(const Data::DbLock& lock) const {
    using enum Data::LockConditionType;
    Data::DbUserLevel& level = Data();
    switch (lock.Condition) {
        case Stage: return {&level.MaxStage};
        case Promotion: return {&level.Promotion};
        case GuideQuest: return {&QuestController::Data().QuestId};
        case BibleLevel: return {&level.BibleLevel};
        case GuildLevel:
        case Update: return {};
        default: throw std::invalid_argument(Utils::EnumToString(lock.Condition) + " is not defined lock type");
    }
}

namespace {

std::invalid_argument NotDefinedStatLock(Data::StatConditionType condition) {
    return std::invalid_argument(Utils::EnumToString(condition) + " is not defined gold stat lock type");
}

}  // namespace

bool LevelController::CheckIsLocked(Data::StatConditionType condition, std::int32_t goal) const {
    using enum Data::StatConditionType;
    switch (condition) {
        // A stat without a condition is open from the start; the field lookup below throws for
        // None, so it must not be asked about one.
        case None: return false;
        case AttackLevel: return GoldStats().AttackLevel.Value() < goal;
        case HpLevel: return GoldStats().HpLevel.Value() < goal;
        case Stage: return Data().MaxStage.Value() < goal;
        case Level: return Data().Level.Value() < goal;
        default: throw NotDefinedStatLock(condition);
    }
}

std::vector<Utils::WatchedField> LevelController::GetUpdatedFieldForLock(Data::StatConditionType condition) const {
    using enum Data::StatConditionType;
    switch (condition) {
        case AttackLevel: return {&GoldStats().AttackLevel};
        case HpLevel: return {&GoldStats().HpLevel};
        case Stage: return {&Data().MaxStage};
        case Level: return {&Data().Level};
        default: throw NotDefinedStatLock(condition);
    }
}

}  // namespace Controller
