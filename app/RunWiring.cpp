/*
 * Answers the play rules' questions about the current run and works out what a kill pays. One
 * stateless object reads the field, the stage and the design rows on each call. PayStageKill asks
 * the wallet and the level rules for the amounts and returns them cut to 64 bits for the tallies.
 * WireRunRules must run before the play rules need an answer, and UnwireRunRules clears the same
 * pointers.
 */
#include "RunWiring.h"

#include <optional>

#include "FieldWiring.h"
#include "core/Manager.h"
#include "field/Bible.h"
#include "data/DbSelector.h"
#include "data/DbStageBase.h"
#include "data/IDbDungeonReward.h"
#include "data/IDbStage.h"
#include "engine/Log.h"
#include "field/FieldManager.h"
#include "field/UnitRules.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/TotalStatController.h"
#include "data/DbStageReward.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace Game {
namespace {

using Data::FieldType;
using platform::BigInteger;

// A payout as the power-saving tallies keep it; past 64 bits it saturates.
std::int64_t Tally(const BigInteger& amount) {
    // An amount of 250 stays 250, while 10^20 becomes 9223372036854775807. Only the tally is cut
    // this way, since the BigInteger passed in is not changed.
    const std::optional<std::int64_t> small = amount.TryToInt64();
    return small ? *small : std::numeric_limits<std::int64_t>::max();
}

class FieldPlayNeighbours final : public Controller::IPlayNeighbours {
public:
    FieldType CurField() const override { return BattleField().CurField(); }
    std::int32_t CurStage() const override { return BattleField().CurStage(); }
    Data::StageType StageType() const override { return Fight::CurrentStage().GetStageType(); }
    bool IsBoss() const override { return Fight::CurrentStage().IsBoss(); }
    std::int32_t StageGoalCount() const override { return Fight::CurrentStage().GetStageGoalCount(); }
    BigInteger MonsterHp() const override { return Fight::CurrentStage().GetMonsterHp(); }
    std::int32_t TimeLimitOf(Data::StageType type) const override {
        // Takes the row by reference with no fallback of its own, unlike PlayNeighbours, which
        // gives -1 for a type without a row.
        return Controller::DesignRow<Data::DbStageBase>(type).TimeLimit;
    }
    BigInteger BookUnitMaxHp() const override {
        const Fight::Units::Bible* bible = Managers::Manager::Bible.Get();
        // With no book unit on the field its health counts as 0.
        return bible ? bible->GetMaxHp() : BigInteger(0);
    }
    std::int64_t DebuffMonsterHp() const override {
        return Controller::TotalStatController::I().GetStat(Data::StatType::DebuffMonsterHp);
    }
    bool HaveMonster() const override { return BattleField().HaveMonster(); }
    void MoveStageInDungeon(std::int32_t stage) override { BattleField().MoveStageInDungeon(stage); }
    void GameOver(Utils::GameOverType type, int restartDelay, FieldType field) override {
        BattleField().GameOver(type, restartDelay, field);
    }
    std::int32_t MaxStage(FieldType field) const override { return Data::DbSelector::GetMaxStage(field); }
    std::int64_t SequenceMonsterReward(FieldType field, std::int32_t stage) const override {
        const Data::IDbDungeonReward* row = Data::DbSelector::GetReward(field, stage);
        // No reward row means a reward of 0 for that stage.
        return row ? row->GetMonsterReward() : 0;
    }
    // Until the reward log: the running total goes to the log.
    void ShowSequenceReward(Data::CurrencyType stone, std::int64_t total) override {
        engine::Log::Info("Sequence reward: ", Utils::EnumToString(stone), " ", total);
    }
    Controller::KillPaid PayStageKill() override {
        Controller::CurrencyController& wallet = Controller::CurrencyController::I();
        // The reward row is chosen by the stage in the user's level row, not by CurStage of the
        // field, so a change to the saved stage changes what the next kill pays.
        const auto& row = Controller::DesignRow<Data::DbStageReward>(
            Data::LiveRow<Data::DbUserLevel>("DbUserLevel").Stage.Value());
        Controller::KillPaid paid;
        // Gold and the two growth amounts come from the wallet and depend on the stage row.
        // Experience comes from the level rules, which are not given the row.
        paid.gold = Tally(wallet.GetMonsterKillRewardGold(row));
        paid.weaponGrowth = Tally(wallet.GetMonsterKillRewardWGS(row));
        paid.accessoryGrowth = Tally(wallet.GetMonsterKillRewardAGS(row));
        paid.exp = Tally(Controller::LevelController::I().GetMonsterKillReward());
        return paid;
    }
    // Until the soul pass: a kill advances nothing there.
    void AddSoulPassProgress() override {}
};

FieldPlayNeighbours g_neighbours;

}  // namespace

// Replaces whatever WirePlayRules set, because both write the same static pointers. The scheduler
// is not owned here and must stay alive until UnwireRunRules.
void WireRunRules(engine::Scheduler& scheduler) {
    Controller::PlayController::neighbours = &g_neighbours;
    Controller::PlayController::scheduler = &scheduler;
}

// Leaves both pointers null, so the play rules must be idle by then or be wired again before they
// next run.
void UnwireRunRules() {
    Controller::PlayController::neighbours = nullptr;
    Controller::PlayController::scheduler = nullptr;
}

}  // namespace Game
