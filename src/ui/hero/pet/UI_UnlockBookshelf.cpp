/*
 * Sells one bookshelf for diamonds. Set looks up the shop row for the shelf and shows its price, a
 * watcher on the diamond balance greys the button when the price is out of reach, and Buy pays,
 * runs the caller's callback and closes the popup. The shop_ pointer ties these together: while it
 * is null, CanPay is false and Buy does nothing.
 */
#include "ui/hero/pet/UI_UnlockBookshelf.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbInGameShop.h"
#include "engine/GameObject.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hud/notices/UI_Toast.h"

namespace UIs {

using Controller::CurrencyController;

engine::ScreenDecl UI_UnlockBookshelf::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_UnlockBookshelf>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmedPath)};
    return decl;
}

bool UI_UnlockBookshelf::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmedPath), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    Utils::Extension::BindEvent(
        &Get<engine::ui::Image>(Images::B_Unlock)->gameObject(), [this] { return CanPay(); },
        [this](engine::ui::PointerEventData&) { Buy(); });
    // The handler copes with running before Set: shop_ is still null then, so CanPay answers false
    // and the button is greyed.
    diaEventManager_ = PetParts::Watch(this, [this] { WhenDiaChanged(); },
                                       {&CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia)});
    return true;
}

void UI_UnlockBookshelf::OnEnable() {
    UI_Popup::OnEnable();
    if (diaEventManager_) diaEventManager_->Reconnect(true);
}

void UI_UnlockBookshelf::OnDisable() {
    if (diaEventManager_) diaEventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_UnlockBookshelf::Set(Data::CurrencyType buy, std::function<void()> afterBuy) {
    Init();
    shop_ = &Controller::DesignRow<Data::DbInGameShop>(Define::GetShopId(buy));
    afterBuy_ = std::move(afterBuy);
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Cost), engine::FormatNumber(std::int64_t{shop_->Price}, 0));
    // Called by hand because a new price can change the button's state while the balance, which is
    // all the watcher follows, stays the same.
    WhenDiaChanged();
}

bool UI_UnlockBookshelf::CanPay() const {
    // The exact price is enough: at a price of 300, a balance of 300 passes and 299 does not.
    return shop_ &&
           CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia).Value() >= platform::BigInteger(shop_->Price);
}

void UI_UnlockBookshelf::WhenDiaChanged() { EquipmentView::Grey(Get<engine::ui::Image>(Images::B_Unlock), !CanPay()); }

void UI_UnlockBookshelf::Buy() {
    // When the controller refuses the purchase, shop_ is kept and the popup stays open, so a later
    // tap can try again.
    if (!shop_ || !CurrencyController::I().Buy(*shop_)) return;
    // Bought once: a second tap before the close finds no row to buy again.
    shop_ = nullptr;
    if (afterBuy_) afterBuy_();
    ShowToast(kUnlockedToast);
    ClosePopupUI();
}

}  // namespace UIs
