#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameOverType.h"
#include "data/ControllerField.h"
#include "data/Enums.h"
#include "data/UIField.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "field/FieldGeometry.h"
#include "field/FieldParts.h"
#include "field/MonsterTable.h"

namespace engine {
class GameObject;
class Scheduler;
class SpriteRenderer;
class TweenManager;
}  // namespace engine

namespace Managers::Game {

// The battle field's run lifecycle: a run starts (SpawnGame), ends once through GameOver, the
// screen fades, the field is reset at the fade's darkest point and the next run starts after the
// delay the stage rules give. Dungeons are entered, left and moved through from here.
class FieldManager {
public:
    static constexpr const char* kRunTag = "killWhenDiePlayer";
    static constexpr const char* kMonsterRootName = "@Monster_Root";
    static constexpr const char* kFadeName = "@Fade";
    static constexpr const char* kMapTemplate = "Backgrounds/Chapter";
    static constexpr int kSaveCoolDown = 60;
    static constexpr int kNewbieOfferStage = 40;
    static constexpr float kResetAfter = 1.0f;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr int kStageTitle = 210017;
    static constexpr int kDungeonLevelTitle = 210019;
    static constexpr int kUnlimitedTitle = 210509;
    static constexpr int kVipRewardTitle = 216025;
    static constexpr float kVipRewardAfter = 3.0f;
    static constexpr int kBigWaveToast = 200008;
    // From the big wave's toast to its denser spawning.
    static constexpr float kBigWaveToastLead = 2.0f;

    // The scheduler runs the reset, the restart and the save wait; tweens run the fade (none in
    // tests without a fade object).
    FieldManager(engine::Scheduler& scheduler, engine::TweenManager* tweens, const FieldParts& parts);
    ~FieldManager();
    FieldManager(const FieldManager&) = delete;
    FieldManager& operator=(const FieldManager&) = delete;

    void Init();
    void SpawnGame(bool isFirst, bool checkBoss, bool checkSkillPreset);
    void GameOver(Utils::GameOverType gameOverReason, int restartDelay, Data::FieldType prevField);
    void EnterDungeon(Data::FieldType fieldType, int enterStage);
    void GiveUpDungeon();
    void MoveStageInDungeon(int enterStage);
    void MonsterDie(int id);
    void ProcessSave(std::function<void()> todo);
    bool CanSave() const { return saveWaitTime_ == 0; }
    // The localised title of what is being played; the training ground has none of its own.
    std::string GetStageName() const;

    bool IsInit() const { return isInit_; }
    bool IsGameOver() const { return isGameOver_; }
    bool IsBigWave() const { return isBigWave_; }
    int SaveWaitTime() const { return saveWaitTime_; }
    Data::FieldType CurField() const { return curField_.Value(); }
    // Raised at every field switch, also to the same kind.
    Data::ControllerField<Data::FieldType>& CurFieldChanged() { return curField_; }
    int CurStage() const { return curStage_; }
    // Flipped at every run start but the first, so that its watchers re-arm.
    Data::UIField<bool>& StageChanged() { return stageChanged_; }
    StageInfo StageMeta() const;
    MonsterTable& Monsters() { return monsters_; }

    // The table's queries around the hero's position.
    Fight::IMonster* GetNearestMonster(engine::Vector3 pos, float sqrThreshold, float sqrMaxFindRange) const {
        return monsters_.GetNearestMonster(pos, sqrThreshold, sqrMaxFindRange);
    }
    bool HaveMonster() const { return monsters_.HaveMonster(); }
    bool HaveMonsterInRange(float range) const;
    engine::Vector3 GetTargetBasePosition(Data::TargetBaseType baseType) const;
    engine::Vector3 ForEachMonstersInRange(float range, Data::TargetBaseType targetBase, int count,
                                           const MonsterTable::ToDo& toDo) const;
    bool HaveMonsterInStraight(float range, float widthRange) const;
    engine::Vector3 ForEachMonstersInStraight(float range, float widthRange, engine::Vector3 reference,
                                              const MonsterTable::ToDo& toDo) const;
    // At most the play constant MultipleAttackMaxCount monsters; range is squared.
    void ForEachMonstersInNormalAttackRange(engine::Vector3 myPosition, bool isTargetXLarge, float range,
                                            const MonsterTable::ToDo& toDo) const;
    engine::Vector3 ForEachNearestMonsters(int count, const MonsterTable::ToDo& toDo) const;
    // Gets or creates "@Monster_Root"; creating it marks the field as running.
    engine::GameObject* MonsterParent();
    engine::GameObject* CurrentMap() const;

private:
    void SetMap();
    void ResetGame();
    void FadeInOut();
    int FailDelay(Utils::GameOverType reason, int restartDelay, Data::FieldType prevField);
    void OfferNewbiePackage();
    void VipReward();
    // A first attempt at a new ladder stage that is not a boss runs one big wave.
    void SetBigWave(const StageInfo& stage);
    engine::Routine BigWave();
    void StartSpawning();
    engine::Routine ShowVipReward(std::vector<Data::DbReward> rewards);
    engine::Routine After(float seconds, std::function<void()> step);
    engine::Routine SaveWait(std::function<void()> todo);

    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
    engine::Scheduler& scheduler_;
    engine::TweenManager* tweens_;
    const FieldParts& parts_;
    bool isInit_ = false;
    engine::Vector3 HeroPosition() const { return parts_.Units().PlayerPosition(); }

    MonsterTable monsters_;
    engine::Handle<engine::GameObject> monsterParent_;
    engine::Handle<engine::SpriteRenderer> fade_;
    engine::Handle<engine::GameObject> map_;
    Data::ControllerField<Data::FieldType> curField_{Data::FieldType::Stage};
    int curStage_ = 0;
    Data::UIField<bool> stageChanged_{false};
    bool isGameOver_ = true;
    bool isBigWave_ = false;
    engine::RoutineHandle resetHandle_;
    engine::RoutineHandle startSpawnHandle_;
    engine::RoutineHandle spawningHandle_;
    engine::RoutineHandle saveWaitHandle_;
    int saveWaitTime_ = 0;
    std::vector<int> eventPopups_;
};

}  // namespace Managers::Game
