#include "FieldWiring.h"

#include <memory>
#include <stdexcept>

#include "core/StartupHooks.h"
#include "data/DbSelector.h"
#include "data/DbStageLevel.h"
#include "data/IDbStage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "field/FieldManager.h"
#include "rules/EquipController.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace Game {
namespace {

using Data::FieldType;
using Managers::Game::FieldGeometry;
using Managers::Game::FieldManager;
using Managers::Game::StageInfo;

// Until the stage ladder, the play rules, the units, spawning and the HUD land: the stage rows
// come from the design tables and the user's level row; a clear or fail restarts after the
// caller's delay, the hero is placed at the home point, nothing spawns and nothing is shown.
class FieldStandIns final : public Managers::Game::IRunRules,
                            public Managers::Game::IFieldUnits,
                            public Managers::Game::IFieldScreens {
public:
    StageInfo Stage(FieldType field, int curStage) const override {
        const auto& level = Data::LiveRow<Data::DbUserLevel>("DbUserLevel");
        const bool ladder = field == FieldType::Stage;
        const int stage = ladder ? level.Stage.Value() : curStage;
        const Data::IDbStage* row = ladder ? Data::DbStageLevel::Get(stage) : Data::DbSelector::GetStage(field, stage);
        if (!row) throw std::out_of_range(Utils::EnumToString(field) + " has no stage " + std::to_string(stage));
        return {stage, row->GetStageType(), ladder && level.IsStageClear.Value(), row->GetBackground()};
    }
    int OnStageClear(FieldType, int) override { return 2; }
    bool OnStageFailed(FieldType, Utils::GameOverType) override { return false; }
    void OnStageRefreshed() override {}
    void KillTimeLimit() override {}
    void MonsterCountChanged(int) override {}
    bool CanBuyNewbiePackage() const override { return false; }
    int DayDiff() const override { return 0; }
    void ClearDayDiff() override {}
    void VipDailyReward(std::function<void(std::vector<Data::DbReward>)> granted) override { granted({}); }

    void SpawnPlayer(engine::Vector3 home) override {
        if (engine::GameObject* hero = hero_.Get()) hero->transform().SetPosition(home);
    }
    void PlayerGameOver() override {}
    engine::Vector3 PlayerPosition() const override {
        const engine::GameObject* hero = hero_.Get();
        return hero ? hero->transform().position() : FieldGeometry::kHome;
    }
    void SpawnBible(engine::Vector3) override {}
    void BibleUseDone() override {}
    void ClearSkills() override {}
    void ClearMonsters(engine::GameObject&) override {}
    engine::Routine Spawning(FieldType) override { return {}; }
    void ChangeCurSkillPreset(FieldType field, bool isBoss) override {
        Controller::EquipController::I().ChangeCurSkillPreset(field, isBoss);
    }

    void ShowBossBanner() override {
        engine::Log::Info("FieldWiring: no boss banner yet; the boss run starts at once");
        BattleField().SpawnGame(false, false, true);
    }
    void WhenStageChanged() override {}
    void WhenGameOver() override {}
    void StopSkillTimers() override {}
    void ShowFailStory(int) override {}
    void OpenNewbieOffer() override {}
    void PlayStageMusic() override {}
    void ShowToast(int) override {}
    void ShowRewardToast(int, const std::vector<Data::DbReward>&) override {}
    void SaveForVip() override {}
    void SaveBackend(std::function<void(bool)> done) override {
        engine::Log::Warning("FieldWiring: no server write yet");
        done(false);
    }

    void TakeHero(engine::GameObject& hero) { hero_ = &hero; }

private:
    engine::Handle<engine::GameObject> hero_;
};

struct Wired {
    FieldStandIns standIns;
    Managers::Game::FieldParts parts{&standIns, &standIns, &standIns};
    FieldManager field;
    explicit Wired(engine::Engine& engine) : field(engine.scheduler(), &engine.tweens(), parts) {}
};

std::unique_ptr<Wired>& Current() {
    static std::unique_ptr<Wired> wired;
    return wired;
}

}  // namespace

FieldManager& BattleField() {
    if (!Current()) throw std::logic_error("the battle field is not wired");
    return Current()->field;
}

void WireBattleField(engine::Engine& engine) {
    Current() = std::make_unique<Wired>(engine);
    Scenes::FieldHooks& hooks = Scenes::FieldHook();
    hooks.initField = [] { BattleField().Init(); };
    hooks.fieldSize = [] { return engine::Vector2{FieldGeometry::kWidth, FieldGeometry::kHeight}; };
    hooks.spawnPlayer = [](engine::GameObject& hero, engine::Vector2) {
        Current()->standIns.TakeHero(hero);
        Current()->standIns.SpawnPlayer(FieldGeometry::kHome);
    };
    // Until the camera rig: the main camera looks at the hero's home point.
    hooks.initCamera = [](engine::Camera& camera, engine::Transform&) {
        camera.transform().SetPosition({FieldGeometry::kHome.x, FieldGeometry::kHome.y, 0});
    };
    hooks.spawnFirstRun = [] { BattleField().SpawnGame(true, true, true); };
}

}  // namespace Game
