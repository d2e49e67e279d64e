#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/GameOverType.h"
#include "core/Singleton.h"
#include "data/DbLock.h"
#include "data/DbReward.h"
#include "data/DbStageLevel.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"
#include "rules/StatRules.h"
#include "userdata/DbUserLevel.h"

namespace Data {
class DbSummonLevel;
class DbSVIP;
class DbVIP;
class DbVVIP;
}  // namespace Data

namespace Controller {

// What the stage ladder asks of the wallet, the shop, the field and the screens.
class ILadderNeighbours {
public:
    virtual ~ILadderNeighbours() = default;
    // CurrencyController.CheckEventPackage(Stage): the stage's one-time event package.
    virtual void CheckEventPackage(std::int32_t stage) = 0;
    // CurrencyController.GetReward with item id 0, and SetDiaLog.
    virtual void GetReward(Data::CurrencyType type, std::int64_t amount) = 0;
    virtual void SetDiaLog(std::int64_t amount) = 0;
    // ZorvikManager.ShowReview.
    virtual void ShowReview() = 0;
    // ProfileInfo.SetDisplayInfo.
    virtual void SetDisplayInfo() = 0;
    // UI_StageClear with the one reward line.
    virtual void ShowStageClear(Data::CurrencyType type, std::int64_t amount) = 0;
    // UI_StageFailed, and the dungeon entrance of a field type, refreshed.
    virtual void ShowStageFailed(Data::FieldType type) = 0;
    virtual void OpenDungeonEntrance(Data::FieldType type) = 0;
    // FieldManager.GameOver(StageMove, 2, Stage) and FieldManager.CurField.
    virtual void EndRunForMove() = 0;
    virtual Data::FieldType CurField() const = 0;
    // FieldManager.CurStage: the stage reached inside the dungeon.
    virtual std::int32_t CurStage() const = 0;
    // The player's guild level; 0 without a guild.
    virtual std::int32_t GuildLevel() const = 0;
    // CurrencyController.TryUse, GetRewards and VVipAddDungeonReward.
    virtual bool TryUse(Data::CurrencyType type, std::int64_t amount) = 0;
    virtual void GetRewards(const std::vector<Data::DbReward>& rewards) = 0;
    virtual void VVipAddDungeonReward(std::vector<Data::DbReward>& rewards) = 0;
    // UI_RewardToast.SetReward; with restart, the toast starts the next run when it closes.
    virtual void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards, bool restart) = 0;
    // UI_MainStage.RemoveTrainingStage and the training and unlimited result layers.
    virtual void RemoveTrainingStage() = 0;
    virtual void ShowTrainingResult(const std::vector<Data::DbReward>& rewards, std::int32_t prevLevel,
                                    std::int32_t level, const platform::BigInteger& prevDamage,
                                    const platform::BigInteger& curDamage) = 0;
    virtual void ShowUnlimitedResult(const std::vector<Data::DbReward>& rewards, std::int32_t prevStage,
                                     std::int32_t stage) = 0;
    // TotalStatController.GetStat.
    virtual std::int64_t Stat(Data::StatType type) const = 0;
    // PlayController.OnStageRefreshed: the run's goals, limit and red bar start again.
    virtual void RefreshRun() = 0;
    // CurrencyController.AddCostume: the costume won with a promotion.
    virtual void AddCostume(std::int32_t promotion) = 0;
    // UI_Story with a scenario's script lines and its name's text id; its end starts the next run.
    virtual void ShowStory(std::int32_t startScriptId, std::int32_t endScriptId, Data::StoryType type,
                           std::int32_t nameId) = 0;
};

// A summon kind without level rewards.
class NotDefinedSummonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stage ladder, the results of runs that end on it and the feature locks; the hero's experience
// and levels, the level-point balance, the summon levels with their rewards, the book unit's level
// and the VIP grade from the VIP points. Works on the user's level row; the next level's row always
// follows the level, so nothing is cached.
class LevelController : public Utils::Singleton<LevelController>, public IFeatureLocks {
public:
    using BigInteger = platform::BigInteger;
    using SummonType = Data::SummonType;

    // The grade past the last row of the grade table.
    static constexpr std::int32_t kMaxVipGrade = 10;
    static constexpr std::int32_t kSummonRewardTextId = 210211;

    // Experience of one ladder kill, with the SVIP bonus; granted and logged.
    BigInteger GetMonsterKillReward();
    bool CanLevelUp() const;
    // 1 at the maximum level, where nothing is left to gain.
    float ExpPerNeed() const;
    // At most one level per call.
    void LevelUp();

    // Level - unspent level points.
    std::int32_t GetTotalLevelPointUse() const;
    // GetTotalLevelPointUse - the levels bought; what the unspent points lack (negative: surplus).
    std::int32_t GetLevelPointDiff() const;

    // Throw std::invalid_argument for a kind without that track.
    std::int32_t GetSummonLevel(SummonType type) const;
    std::int32_t GetSummonReward(SummonType type) const;
    const BigInteger& GetSummonExp(SummonType type) const;
    const Data::DbSummonLevel& GetNextSummonLevelMeta(SummonType type) const;
    const Data::DbSummonLevel& GetNextSummonRewardMeta(SummonType type) const;
    std::int32_t GetSummonLevelForMeta(SummonType type) const;
    // Adds the experience and takes every level it covers, writing level and experience once each.
    void AddSummonExp(SummonType type, std::int32_t exp);
    bool CanGetSummonReward(SummonType type) const;
    bool CanAnyGetSummonReward() const;
    void GetSummonLevelReward(SummonType type);

    void BibleLevelUp();
    // The book unit's HP: its level row's Hp raised by the equipped pets' bonuses.
    std::int64_t GetBibleHp() const;

    // 0 to kMaxVipGrade; a grade's goal must be exceeded to pass it.
    std::int32_t GetCurrentVipGrade() const;
    // The benefit rows of a grade: the row with the grade, else the nearest grade's row;
    // MissingDesignRowException when the table is empty.
    static const Data::DbVIP& VipRow(std::int32_t grade);
    static const Data::DbSVIP& SVipRow(std::int32_t grade);
    static const Data::DbVVIP& VVipRow(std::int32_t grade);
    // Start-up data check that every reachable grade finds its benefit rows: both tables have rows
    // and the grade table's grades stay within what the grade rule can turn into 0 to 10.
    static std::vector<std::string> CheckVipBenefitRows();

    static constexpr std::int32_t kReviewStage = 100;
    // The wait before the next run after a replayed stage with automatic progress.
    static constexpr std::int32_t kNextRunDelay = 2;
    static constexpr std::int32_t kNoSpawn = -1;
    static constexpr std::int32_t kDungeonClearToast = 210216;
    static constexpr std::int32_t kTrainingRunDelay = 2;
    static constexpr std::int32_t kSequencePayToast = 210215;

    static Data::DbUserLevel& Data();
    // The DbStageLevel row of the stage being played.
    static const Data::DbStageLevel& StageMeta();

    void SetFirstStage();
    const Data::DbStageLevel& GetNextStage();
    void GoNextStage();
    void MoveStage(std::int32_t toMove);
    bool GetIsStageClear() const;
    // The next stage to clear of a dungeon; fields without one raise NotDefinedFieldException.
    std::int32_t GetCurStage(Data::FieldType type) const;
    void SetCurStage(Data::FieldType type, std::int32_t stage);
    // The wait in seconds before the field spawns the next run, or kNoSpawn.
    std::int32_t OnStageClear(Data::FieldType clearType, std::int32_t clearStage);
    // Whether the stage-failed screen showed.
    bool OnStageFailed(Data::FieldType failedType, Utils::GameOverType gameOverReason);

    bool CheckIsLocked(Data::LockType lock) const override;
    std::vector<Utils::WatchedField> GetUpdatedFieldForLock(Data::LockType lock) const override;
    bool CheckIsLocked(const Data::DbLock& lock) const;
    std::vector<Utils::WatchedField> GetUpdatedFieldForLock(const Data::DbLock& lock) const;
    bool CheckIsLocked(Data::StatConditionType condition, std::int32_t goal) const;
    std::vector<Utils::WatchedField> GetUpdatedFieldForLock(Data::StatConditionType condition) const;

    // Installed by the start-up.
    static inline ILadderNeighbours* neighbours = nullptr;

private:
    struct Track {
        Data::DbField<std::int32_t>* level;
        Data::DbField<std::int32_t>* reward;
        Data::DbField<BigInteger>* exp;
        std::int32_t Data::DbSummonLevel::*need;
    };
    static Track TrackOf(SummonType type);
    static ILadderNeighbours& Neighbours();
    static bool IsPass(const Data::DbStageLevel& row) { return row.StageType == Data::StageType::Pass; }
    static void PlayStage(const Data::DbStageLevel& row, bool isClear);
    void ClearLadderStage(std::int32_t& wait);
    void ClearDungeonStage(Data::FieldType dungeon, std::int32_t stage);
    void PaySequenceDungeon(Data::FieldType dungeon, Utils::GameOverType reason);
    void TrainingResult();
    void UnlimitedResult(std::int32_t stage);
    void Promote();
    // Grants the reward rows of the levels after from up to to, merged per currency and id.
    template <class Reward>
    std::vector<Data::DbReward> PayLevels(std::int32_t from, std::int32_t to);
    void TallyDia(const std::vector<Data::DbReward>& rewards);
    static Data::DbField<std::int32_t>* StageField(Data::FieldType type);
    void FailLadderStage(Utils::GameOverType reason);
};

}  // namespace Controller
