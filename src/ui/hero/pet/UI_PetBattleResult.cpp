/*
 * Shows the outcome of a battle and pays for it in the same call. The rows and the payout use one
 * reward list, so what is shown is what is granted, and the score change then goes to the arena
 * popup.
 */
#include "ui/hero/pet/UI_PetBattleResult.h"

#include <cstdlib>
#include <string>

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_PetBattle.h"
#include "ui/hero/pet/UI_PetBattleReward_Item.h"

namespace UIs {

using Data::CurrencyType;

engine::ScreenDecl UI_PetBattleResult::Declaration() {
    return PetParts::DeclarePanel<UI_PetBattleResult>(kObjectPath, UI_PetBattle::kTemplateName);
}

std::vector<Data::DbReward> UI_PetBattleResult::RewardsOf(bool isWin) {
    // The order must match UI_Currency_Item_0 to UI_Currency_Item_3, as Set fills the rows by
    // index. The growth stones are 500 either way.
    return {{CurrencyType::Gold, isWin ? 100000 : 50000, 0},
            {CurrencyType::Dia, isWin ? 800 : 300, 0},
            {CurrencyType::NormalBook2, isWin ? 5 : 2, 0},
            {CurrencyType::PetGrowthStone, 500, 0}};
}

void UI_PetBattleResult::SetUp() {
    BindAll(Bindings{});
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Enter), [this] { OnClose(); });
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::IMG_Cover), [this] { OnClose(); });
}

// Every call grants the rewards and moves the score again, so it must be called once for each
// fight.
void UI_PetBattleResult::Set(bool isWin) {
    Open();
    const int change = isWin ? kWinScore : kLossScore;
    // The sign is dropped: a loss of -250 reads "250", and the up or down image below tells the
    // direction.
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Score), std::to_string(std::abs(change)));
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Title),
                           Utils::LocalString::Get(isWin ? kWinText : kLossText));
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_ScoreUp), isWin);
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_ScoreDown), !isWin);
    const std::vector<Data::DbReward> rewards = RewardsOf(isWin);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (auto* row = Get<UI_PetBattleReward_Item>(static_cast<int>(i))) row->Set(rewards[i]);
    }
    Controller::CurrencyController::I().GetRewards(rewards);
    // Without an open arena the score stays as it is, but the rewards have already been granted.
    if (auto* arena = Managers::Manager::UI()->GetPopupUI<UI_PetBattle>()) arena->SetScore(change);
}

}  // namespace UIs
