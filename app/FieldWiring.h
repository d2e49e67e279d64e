#pragma once

#include "core/CoreManagers.h"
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
}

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

// The stage a field plays (the ladder plays the player's stage, a dungeon the one it entered) and
// its design row; none when the tables have no such stage.
int PlayedStage(Data::FieldType field, int curStage);
const Data::IDbStage* StageRow(Data::FieldType field, int curStage);

// Plugs the battle field (made with the hub by GameManagers) into the field scene's start-up and
// installs stand-ins for the field parts that are not built yet (stage rules, units, spawning,
// HUD); the field's server save is the given one. Called again, it replaces those parts.
void WireBattleField(Managers::BackendSave& save);

// The hub's field (Manager.Field) as the last WireBattleField makes it; throws before that.
Managers::Game::FieldManager& BattleField();

}  // namespace Game
