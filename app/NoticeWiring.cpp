/*
 * Carries reward notices to the HUD: pick-ups become lines in the reward log, and grants go to the
 * reward toast. The Toast of the rules and the toast seam both end in the free ShowRewardToast and
 * pass false, so neither asks for a stage restart.
 */
#include "NoticeWiring.h"

#include <limits>

#include "FieldWiring.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Log.h"
#include "field/FieldManager.h"
#include "ui/hud/notices/UI_RewardLog.h"
#include "ui/hud/notices/UI_RewardToast.h"

namespace Game {

// Off the field there is no log to show the line in.
void HudRewards::Log(Data::CurrencyType currency, const platform::BigInteger& count, std::int32_t id) {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    UIs::UI_RewardLog* log = ui ? ui->RewardLog<UIs::UI_RewardLog>() : nullptr;
    if (!log) return;
    // A count that does not fit 64 bits is logged as the largest 64-bit value: 10^19 shows as
    // 9223372036854775807.
    log->Add(currency, count.TryToInt64().value_or(std::numeric_limits<std::int64_t>::max()), id);
}

void HudRewards::Toast(std::int32_t textId, Data::CurrencyType currency, std::int64_t count, std::int32_t id) {
    ShowRewardToast(textId, {Data::DbReward(currency, count, id)}, false);
}

void HudRewardToast::ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards) {
    Game::ShowRewardToast(textId, rewards, false);
}

void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards, bool needRestartStage) {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    if (UIs::UI_RewardToast* toast = ui ? ui->ShowSingleUI<UIs::UI_RewardToast>() : nullptr) {
        // The restart flag travels with the toast. The return leaves the spawn below to the case
        // without a toast; doing both would start the run twice.
        toast->SetReward(textId, rewards, needRestartStage);
        return;
    }
    engine::Log::Error("Reward toast ", textId, " cannot be shown: ", rewards.size(), " reward lines");
    if (needRestartStage) BattleField().SpawnGame(false, true, true);
}

}  // namespace Game
