/*
 * Fills one reward line from a reward row: Set binds the controls, writes the amount, picks the
 * icon and shows the object.
 */
#include "ui/hero/pet/UI_PetBattleReward_Item.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbReward.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/DesignRow.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hud/notices/NoticeParts.h"

namespace UIs {

engine::ScreenDecl UI_PetBattleReward_Item::Declaration() {
    return UIBases::DeclareScreen<UI_PetBattleReward_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_PetBattleReward_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_PetBattleReward_Item::Set(const Data::DbReward& reward) {
    // Comes first because the Get calls below rely on its bindings; its result is ignored, so a
    // repeated Set fills the line again.
    Init();
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Count), EquipmentView::Amount(reward.count));
    if (auto* icon = Get<engine::ui::Image>(Images::IMG_Icon)) {
        // The currency type picks the design row, and that row picks the picture for the reward's
        // id.
        NoticeParts::Show(*icon, Controller::DesignRow<Data::DbCurrency>(reward.currencyType).GetResource(reward.id));
    }
    gameObject().SetActive(true);
}

}  // namespace UIs
