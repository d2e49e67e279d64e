/*
 * Lets the play rules ask about the battle without knowing the field: one stateless object answers
 * each question from the field, the current stage, the design rows or the rule controllers at the
 * moment it is asked. WirePlayRules hands its address and the scheduler to PlayController, and
 * UnwirePlayRules takes both back. The pointers are static members of PlayController, so one set
 * of neighbours is in force at a time.
 */
#include "PlayWiring.h"

#include "FieldWiring.h"
#include "core/Manager.h"
#include "data/DbSelector.h"
#include "data/DbStageBase.h"
#include "data/IDbDungeonReward.h"
#include "data/IDbStage.h"
#include "engine/Log.h"
#include "field/Bible.h"
#include "field/FieldManager.h"
#include "field/UnitRules.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/StageKillPay.h"
#include "rules/TotalStatController.h"

namespace Game {
namespace {

using Data::FieldType;
using platform::BigInteger;

class PlayNeighbours final : public Controller::IPlayNeighbours {
public:
    FieldType CurField() const override { return BattleField().CurField(); }
    std::int32_t CurStage() const override { return BattleField().CurStage(); }
    Data::StageType StageType() const override { return Fight::CurrentStage().GetStageType(); }
    bool IsBoss() const override { return Fight::CurrentStage().IsBoss(); }
    std::int32_t StageGoalCount() const override { return Fight::CurrentStage().GetStageGoalCount(); }
    BigInteger MonsterHp() const override { return Fight::CurrentStage().GetMonsterHp(); }
    std::int32_t TimeLimitOf(Data::StageType type) const override {
        const Data::DbStageBase* row = Data::DbStageBase::Get(type);
        // A stage type without a row gives -1 rather than failing, so the caller has to be ready
        // for a negative limit.
        return row ? row->TimeLimit : -1;
    }
    BigInteger BookUnitMaxHp() const override {
        const Fight::Units::Bible* bible = Managers::Manager::Bible.Get();
        // With no book unit on the field its health counts as 0.
        return bible ? bible->GetMaxHp() : BigInteger(0);
    }
    std::int64_t DebuffMonsterHp() const override {
        return Controller::TotalStatController::I().GetStat(Data::StatType::DebuffMonsterHp);
    }
    bool HaveMonster() const override { return BattleField().Monsters().HaveMonster(); }
    void MoveStageInDungeon(std::int32_t stage) override { BattleField().MoveStageInDungeon(stage); }
    void GameOver(Utils::GameOverType type, int restartDelay, FieldType field) override {
        BattleField().GameOver(type, restartDelay, field);
    }
    std::int32_t MaxStage(FieldType field) const override { return Data::DbSelector::GetMaxStage(field); }
    std::int64_t SequenceMonsterReward(FieldType field, std::int32_t stage) const override {
        const Data::IDbDungeonReward* row = Data::DbSelector::GetReward(field, stage);
        // A stage without a reward row pays 0, so a running total simply does not grow.
        return row ? row->GetMonsterReward() : 0;
    }
    void ShowSequenceReward(Data::CurrencyType stone, std::int64_t total) override {
        engine::Log::Info("PlayWiring: no reward log yet; ", Utils::EnumToString(stone), " so far ", total);
    }
    Controller::KillPaid PayStageKill() override { return Controller::PayStageKill(); }
    void AddSoulPassProgress() override { Controller::CurrencyController::I().AddSoulPassProgress(); }
};

PlayNeighbours g_neighbours;

}  // namespace

// WireRunRules writes the same two pointers, so whichever of the two is called last decides which
// neighbours the play rules use. The scheduler is kept by address and must outlive the wiring.
void WirePlayRules(engine::Scheduler& scheduler) {
    Controller::PlayController::neighbours = &g_neighbours;
    Controller::PlayController::scheduler = &scheduler;
}

// Clears the pointers whoever set them, including those of WireRunRules. Call it before the
// scheduler goes away.
void UnwirePlayRules() {
    Controller::PlayController::neighbours = nullptr;
    Controller::PlayController::scheduler = nullptr;
}

}  // namespace Game
