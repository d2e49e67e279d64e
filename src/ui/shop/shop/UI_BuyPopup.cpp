/*
 * Fills the costume confirmation and carries the purchase as a callback from Set to Buy. Set binds
 * the parts through Init, stores the callback and writes the texts and the reward cell. A tap on
 * the dimmed area closes the popup without running the callback, while the buy button runs it and
 * then closes.
 */
#include "ui/shop/shop/UI_BuyPopup.h"

#include <utility>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/Util.h"
#include "data/DbCostume.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/DesignRow.h"
#include "ui/shop/shop/ShopParts.h"
#include "ui/world/UI_Normal_Item.h"

namespace UIs {

engine::ScreenDecl UI_BuyPopup::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_BuyPopup>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::ui::Image>(kDimmed), engine::Child<engine::ui::Image>(kBuy),
                     engine::Child<engine::GameObject>(kCell)};
    return decl;
}

bool UI_BuyPopup::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None);
    }
    if (engine::GameObject* buy = gameObject().FindChild(kBuy)) {
        Utils::Extension::BindEvent(
            buy, [] { return true; }, [this](auto&) { Buy(); }, Utils::UIEffectType::None);
    }
    // Without this child item_ stays null, and Set then fills the texts only.
    if (engine::GameObject* cell = gameObject().FindChild(kCell)) {
        item_ = Util::GetOrAddComponent<UI_Normal_Item>(*cell);
    }
    return true;
}

// reward.id is used as the key of a costume row, so pass only costume rewards. cost is merely
// displayed; what is really charged is up to buyAction. A further call replaces the pending
// purchase.
void UI_BuyPopup::Set(const Data::DbReward& reward, std::function<void()> buyAction, std::int64_t cost) {
    Init();
    buyAction_ = std::move(buyAction);
    const Data::DbCostume& costume = Controller::DesignRow<Data::DbCostume>(reward.id);
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Name), Utils::LocalString::Get(costume.NameId));
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Info), StringMaker::GetCostumeOptionString(costume));
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_DiaCost), ShopParts::N0(cost));
    if (item_) item_->Set(reward);
}

void UI_BuyPopup::Buy() {
    // Taken before it runs: a second tap while the popup closes neither buys again nor closes
    // the popup beneath.
    std::function<void()> action = std::exchange(buyAction_, nullptr);
    if (!action) return;
    action();
    ClosePopupUI();
}

}  // namespace UIs
