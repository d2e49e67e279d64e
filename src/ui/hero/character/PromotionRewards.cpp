/*
 * Raises the single reward toast with one dia reward of the given amount; when no toast comes up,
 * nothing is shown.
 */
#include "ui/hero/character/PromotionRewards.h"

#include <vector>

#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbReward.h"
#include "ui/hud/notices/UI_RewardToast.h"

namespace UIs {

void ShowDiaToast(const std::string& title, std::int32_t amount) {
    if (auto* toast = Managers::Manager::UI()->ShowSingleUI<UI_RewardToast>()) {
        toast->SetReward(title, false, std::vector{Data::DbReward(Data::CurrencyType::Dia, amount, 0)});
    }
}

}  // namespace UIs
