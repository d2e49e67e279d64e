#pragma once

#include "core/CoreManagers.h"
#include "core/FieldSceneParts.h"
#include "core/ScreenHooks.h"
#include "core/TimeAwayHooks.h"
#include "data/IDbStage.h"
#include "field/HeroRules.h"
#include "services/AdManager.h"

namespace engine {
class Engine;
}
namespace Managers::Game {
class FieldManager;
class SkillManager;
}  // namespace Managers::Game

namespace Managers {
class BackendSave;
class UserDataLoad;
}  // namespace Managers

namespace Game {

// The hub's managers: the core's, the battle field made on the engine, the guide and the
// advertisements over the given client.
class GameManagers final : public Managers::Base::CoreManagers {
public:
    GameManagers(engine::Engine& engine, platform::ads::IMediationClient& ads) : engine_(engine), ads_(ads) {}
    Managers::OwnedManager<Managers::Game::FieldManager> MakeField() override;
    Managers::OwnedManager<Managers::Game::SkillManager> MakeSkill() override;
    Managers::OwnedManager<Managers::Game::GuideManager> MakeGuide() override;
    Managers::Game::AdManager* AddAd(engine::GameObject& managers) override;

private:
    engine::Engine& engine_;
    platform::ads::IMediationClient& ads_;
    Managers::Game::GamePayment adPayment_;
};

// The background manager's view of the hub's battle field; before the field exists it is not set up.
class HubFieldRun final : public Managers::Base::IFieldRun {
public:
    bool IsInit() const override;
    Data::FieldType CurField() const override;
    void GameOver(Utils::GameOverType reason, int restartDelay, Data::FieldType prevField) override;
};

// The hero's stats and quests: the final stats and the quest rules.
class HeroStatRules final : public Fight::IHeroRules {
public:
    float MoveSpeed(bool isDash) const override;
    bool IsCritical() const override;
    platform::BigInteger Attack(bool isCritical, bool isBoss, int buff) const override;
    platform::BigInteger DashAttack(bool isCritical, bool isBoss, int buff) const override;
    platform::BigInteger Hp() const override;
    engine::Subscription FollowAttackSpeed(std::function<void(float)> changed) override;
    void CountDeath() override;
};

// The field camera's rig of the running field scene; with none, nothing to hide.
class RigFieldCamera final : public Managers::Base::IFieldCamera {
public:
    void OnOffUI(bool isOn) override;
};

// The field scene's start on the rules and the hub's battle field.
class GameFieldSetUp final : public Scenes::IFieldSetUp {
public:
    void InitControllers() override;
    void SetFirstStage() override;
    void InitField() override;
    engine::Vector2 FieldSize() const override;
    void SpawnPlayer(engine::GameObject& hero, engine::Vector2 position) override;
    void AttachBible(engine::GameObject& bible) override;
    void InitCamera(engine::Camera& camera, engine::Transform& target) override;
    void SpawnFirstRun() override;
    void AttachTouchEffects(engine::GameObject& topEffectCamera) override;
};

// The player's state that chooses the field's first view, from the settings, the load and the
// attendance rules.
class GameFieldPlayer final : public Scenes::IFieldPlayer {
public:
    explicit GameFieldPlayer(const Managers::UserDataLoad& userData) : userData_(userData) {}
    std::string Nickname() const override;
    platform::TimeSpan OfflineTime() const override;
    bool IsTodayRewarded() const override;
    void SetDisplayInfo() override;

private:
    const Managers::UserDataLoad& userData_;
};

// The stage a field plays (the ladder plays the player's stage, a dungeon the one it entered) and
// its design row; none when the tables have no such stage.
int PlayedStage(Data::FieldType field, int curStage);
const Data::IDbStage* StageRow(Data::FieldType field, int curStage);

// Makes the battle field's wiring (the hub's GameManagers make the field on it): the run's rules, its
// spawning and its screens; the field's server save is the given one. Called again, it replaces them.
void WireBattleField(Managers::BackendSave& save);

// The hub's field (Manager.Field) as the last WireBattleField makes it; throws before that.
Managers::Game::FieldManager& BattleField();

}  // namespace Game
