#pragma once

#include <cstdint>

#include "core/GameOverType.h"
#include "core/Singleton.h"
#include "data/ControllerField.h"
#include "data/Enums.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "platform/bigint/BigInteger.h"
#include "userdata/DbUserPlay.h"

namespace Controller {

// What one stage kill paid, as the power-saving screen tallies it.
struct KillPaid {
    std::int64_t gold = 0;
    std::int64_t weaponGrowth = 0;
    std::int64_t accessoryGrowth = 0;
    std::int64_t exp = 0;
    std::int64_t weapon = 0;
    std::int64_t accessory = 0;
};

// What a run's rules ask of the field, the stage rows and the kill rewards.
class IPlayNeighbours {
public:
    virtual ~IPlayNeighbours() = default;
    // FieldManager.CurField and CurStage, and the current stage row.
    virtual Data::FieldType CurField() const = 0;
    virtual std::int32_t CurStage() const = 0;
    virtual Data::StageType StageType() const = 0;
    virtual bool IsBoss() const = 0;
    virtual std::int32_t StageGoalCount() const = 0;
    virtual platform::BigInteger MonsterHp() const = 0;
    // DbStageBase.TimeLimit of a stage type; negative: no limit.
    virtual std::int32_t TimeLimitOf(Data::StageType type) const = 0;
    // The book unit's maximum HP, the red bar of a defense stage.
    virtual platform::BigInteger BookUnitMaxHp() const = 0;
    virtual std::int64_t DebuffMonsterHp() const = 0;
    // FieldManager.HaveMonster, MoveStageInDungeon and GameOver.
    virtual bool HaveMonster() const = 0;
    virtual void MoveStageInDungeon(std::int32_t stage) = 0;
    virtual void GameOver(Utils::GameOverType type, int restartDelay, Data::FieldType field) = 0;
    // DbSelector.GetMaxStage and the dungeon reward row's GetMonsterReward.
    virtual std::int32_t MaxStage(Data::FieldType field) const = 0;
    virtual std::int64_t SequenceMonsterReward(Data::FieldType field, std::int32_t stage) const = 0;
    // The reward log's running total of a sequence run.
    virtual void ShowSequenceReward(Data::CurrencyType stone, std::int64_t total) = 0;
    // The kill rewards of the ladder stage (gold, stones, experience, drops), granted.
    virtual KillPaid PayStageKill() = 0;
    virtual void AddSoulPassProgress() = 0;
};

// The rules of a running battle-field run: kills, the kill goal, the time limit, the red bar.
class PlayController : public Utils::Singleton<PlayController> {
public:
    static constexpr int kRestartDelay = 2;

    static Data::DbUserPlay& Data();

    void OnStageRefreshed();
    void KillMonster(Data::FieldType field, std::int32_t stage);
    bool IsClear() const;
    void MonsterCountChanged(std::int32_t count);
    void KillTimeLimit();
    void SetRedProgress(const platform::BigInteger& hp);
    void PowerSaveOnOff(bool isOn);

    bool isPowerSave = false;
    KillPaid powerSaving;
    std::int64_t sequenceReward = 0;
    // Damage dealt to the training dummy in the current training run.
    Data::ControllerField<platform::BigInteger> damage{platform::BigInteger()};

    // Installed by the start-up; the time limit runs on the scheduler.
    static inline IPlayNeighbours* neighbours = nullptr;
    static inline engine::Scheduler* scheduler = nullptr;

private:
    static IPlayNeighbours& Neighbours();
    static Utils::GameOverType TimeUpEnd(Data::FieldType field);
    engine::Routine TimeLimitRoutine();
    void KillOnStage();
    void EndIfClear();
    void WaveStep(Data::FieldType field, std::int32_t stage, Utils::GameOverType end);
    void RefreshRedBar();

    engine::RoutineHandle timeLimitHandle_{};
    bool readyToMoveNext_ = false;
    std::int32_t curStage_ = -1;
};

}  // namespace Controller
