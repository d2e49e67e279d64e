#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameOverType.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace Managers::Game {

// Asking a field part that nobody installed.
class MissingFieldPartException : public std::logic_error {
public:
    explicit MissingFieldPartException(const std::string& part) : std::logic_error(part + " is not installed") {}
};

// The stage being played, as the field needs it of the stage rules.
struct StageInfo {
    int stage = 0;  // the ladder's current stage
    Data::StageType type = Data::StageType::Normal;
    bool cleared = false;
    std::string background;  // the row's background text
    int maxStage = 0;        // the ladder's best cleared stage
};

// The stage ladder, the run results and the play rules.
class IRunRules {
public:
    virtual ~IRunRules() = default;
    // The stage row of the field (the ladder's current one for Stage).
    virtual StageInfo Stage(Data::FieldType field, int curStage) const = 0;
    // Pays the clear; the restart delay in seconds, −1 when a screen starts the next run.
    virtual int OnStageClear(Data::FieldType prevField, int curStage) = 0;
    // Whether the stage-failed screen showed.
    virtual bool OnStageFailed(Data::FieldType prevField, Utils::GameOverType reason) = 0;
    virtual void OnStageRefreshed() = 0;
    virtual void KillTimeLimit() = 0;
    virtual void MonsterCountChanged(int count) = 0;
    // Whether the newbie package (shop row 1026) can still be bought.
    virtual bool CanBuyNewbiePackage() const = 0;
    // Calendar days since the last save when a new day was found; 0 otherwise.
    virtual int DayDiff() const = 0;
    virtual void ClearDayDiff() = 0;
    // Pays the VIP daily reward and hands over the lines granted (none without a VIP benefit).
    virtual void VipDailyReward(std::function<void(std::vector<Data::DbReward>)> granted) = 0;
};

// The units, skills and spawning on the field.
class IFieldUnits {
public:
    virtual ~IFieldUnits() = default;
    virtual void SpawnPlayer(engine::Vector3 home) = 0;
    virtual void PlayerGameOver() = 0;
    virtual engine::Vector3 PlayerPosition() const = 0;
    virtual void SpawnBible(engine::Vector3 home) = 0;
    virtual void BibleUseDone() = 0;
    virtual void ClearSkills() = 0;
    // Returns every monster object under the container to its pool.
    virtual void ClearMonsters(engine::GameObject& monsterParent) = 0;
    // The run's spawn loop; it reads the field's IsBigWave at its start.
    virtual engine::Routine Spawning(Data::FieldType field) = 0;
    virtual void ChangeCurSkillPreset(Data::FieldType field, bool boss) = 0;
};

// The HUD, popups and music the field drives.
class IFieldScreens {
public:
    virtual ~IFieldScreens() = default;
    virtual void ShowBossBanner() = 0;
    virtual void WhenStageChanged() = 0;
    virtual void WhenGameOver() = 0;
    virtual void StopSkillTimers() = 0;
    // The promotion's fail story; it starts the next run when it ends.
    virtual void ShowFailStory(int promotionStage) = 0;
    virtual void OpenNewbieOffer() = 0;
    virtual void PlayStageMusic() = 0;
    virtual void ShowToast(int textId) = 0;
    virtual void ShowRewardToast(int titleId, const std::vector<Data::DbReward>& rewards) = 0;
    // The local save with the VIP reason.
    virtual void SaveForVip() = 0;
    // The server write; done(true) on success.
    virtual void SaveBackend(std::function<void(bool)> done) = 0;
};

// The installed parts; each accessor throws when its part is missing.
struct FieldParts {
    IRunRules* rules = nullptr;
    IFieldUnits* units = nullptr;
    IFieldScreens* screens = nullptr;

    IRunRules& Rules() const;
    IFieldUnits& Units() const;
    IFieldScreens& Screens() const;
};

FieldParts& InstalledFieldParts();

}  // namespace Managers::Game
