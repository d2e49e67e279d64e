/*
 * Fills and refreshes a normal row's card on top of the common card in UI_Shop_Item. SetInfo lets
 * the base fill the card, overwrites what differs for costumes and rising prices, and ends by
 * checking the sale window. Afterwards wallet changes rewrite the price, day changes check the
 * window again and a language change rewrites the reset text. A purchase goes through Buy, which
 * asks first for a costume, to RealBuy, which calls the base.
 */
#include "ui/shop/shop/UI_ShopNormal_Item.h"

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbCostume.h"
#include "data/IDbShop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "platform/time/TimeSpan.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/shop/shop/UI_BuyPopup.h"
#include "ui/world/UI_Normal_Item.h"

namespace UIs {
namespace {

// Takes its arguments by value and never touches the card, so the toast still appears if the card
// is destroyed during the wait.
engine::Routine ToastLater(float seconds, int textId, std::int32_t rise) {
    co_await engine::WaitForSeconds(seconds);
    ShowToast(Utils::FormatText(Utils::LocalString::Get(textId), ShopParts::N0(rise)));
}

}  // namespace

engine::ScreenDecl UI_ShopNormal_Item::Declaration() {
    engine::ScreenDecl decl = DeclareCard<UI_ShopNormal_Item>();
    using engine::Child;
    decl.children.insert(decl.children.end(), {Child<engine::GameObject>(kCell), Child<engine::GameObject>(kInfo),
                                               Child<engine::GameObject>(kIncrease), Child<engine::GameObject>(kTime),
                                               Child<engine::ui::Text>(kTimeText)});
    return decl;
}

bool UI_ShopNormal_Item::RisesInPrice() const { return Row() && Row()->GetIncreasePrice() > 0; }

void UI_ShopNormal_Item::SetInfo(platform::DateTime now, const Data::IDbShop& row) {
    // Must come first: it stores the row that RisesInPrice reads, and writes the reward count into
    // the name, which a costume replaces below.
    UI_Shop_Item::SetInfo(row);
    engine::GameObject& self = gameObject();
    const Data::DbReward& first = row.GetRewards().front();
    isCostume_ = first.currencyType == Data::CurrencyType::Costume;
    ShopParts::SetShown(self.FindChild(kItem), !isCostume_);
    engine::GameObject* cell = self.FindChild(kCell);
    ShopParts::SetShown(cell, isCostume_);
    ShopParts::SetShown(self.FindChild(kInfo), isCostume_);
    ShopParts::SetShown(self.FindChild(kIncrease), RisesInPrice());
    engine::GameObject* name = self.FindChild(kName);
    auto* nameText = name ? name->GetComponent<engine::ui::Text>() : nullptr;
    if (RisesInPrice() && nameText) nameText->color = kRisingNameColor;
    if (auto* count = Get<engine::ui::Text>(Texts::T_Count)) count->gameObject().SetActive(!isCostume_);
    // Both handles must be set before CheckValidate below, which can reach SetTime.
    timeObj_ = self.FindChild(kTime);
    removeTime_ = ShopParts::TextAt(self, kTimeText);
    if (isCostume_) {
        costume_ = first;
        if (cell) Util::GetOrAddComponent<UI_Normal_Item>(*cell)->Set(first);
        ShopParts::SetText(nameText, Utils::LocalString::Get(Controller::DesignRow<Data::DbCostume>(first.id).NameId));
    }
    // The base wrote the plain price, and it calls WhenCurrencyChanged only for a row whose
    // renewal is not Infinite, so the risen price is set here for the others.
    SetCostForDynamicPrice();
    CheckValidate(now);
    if (RisesInPrice() && engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_ShopNormal_Item::SetCostForDynamicPrice() {
    if (!RisesInPrice()) return;
    // With a price of 100, a rise of 20 and 3 purchases, the card shows 100 + 3 * 20 = 160. The
    // 64-bit count makes the product 64-bit too.
    const std::int64_t bought = Controller::CurrencyController::I().GetBuyCount(Row()->GetId());
    ShopParts::SetText(CostText(), ShopParts::N0(Row()->GetPrice() + bought * Row()->GetIncreasePrice()));
}

void UI_ShopNormal_Item::WhenCurrencyChanged() {
    SetCostForDynamicPrice();
    UI_Shop_Item::WhenCurrencyChanged();
}

void UI_ShopNormal_Item::Buy() {
    if (!isCostume_) {
        RealBuy();
        return;
    }
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_BuyPopup>()) {
        popup->Set(
            *costume_,
            [card = engine::Handle<UI_ShopNormal_Item>(this)] {
                // The card can be destroyed while the popup is open; the handle then gives null
                // and nothing is bought.
                if (UI_ShopNormal_Item* alive = card.Get()) alive->RealBuy();
            },
            Row()->GetPrice());
    }
}

void UI_ShopNormal_Item::RealBuy() {
    // Qualified on purpose: a plain Buy() would dispatch to the override above and come back here
    // or to the popup.
    UI_Shop_Item::Buy();
    if (RisesInPrice()) {
        engine::Engine::Current().scheduler().Start(
            ToastLater(kPriceRiseToastDelay, kPriceRiseText, Row()->GetIncreasePrice()));
    }
}

void UI_ShopNormal_Item::CheckValidate(platform::DateTime now) {
    if (saleWindow_.Check(*this, *this, *Row(), now)) SetTime();
}

void UI_ShopNormal_Item::SetTime() {
    // An earlier countdown must not keep writing over the text chosen below. A window gets a
    // countdown, a rising price without a window gets its reset time, and with neither the object
    // is hidden.
    saleWindow_.StopCountdown();
    const Data::IDbShop& row = *Row();
    const bool hasWindow = ShopParts::HasWindow(row);
    ShopParts::SetShown(timeObj_.Get(), hasWindow || RisesInPrice());
    if (!hasWindow) {
        ShopParts::SetText(removeTime_.Get(), RisesInPrice() ? StringMaker::GetResetTime(kResetTimeText) : "");
        return;
    }
    saleWindow_.CountDown(*this, *this, row, removeTime_.Get(), [this] { SetTime(); });
}

void UI_ShopNormal_Item::HandleDayDiff(platform::DateTime now, int dayDiff) {
    if (dayDiff > 0) CheckValidate(now);
}

void UI_ShopNormal_Item::OnLanguageChanged() {
    if (RisesInPrice()) ShopParts::SetText(removeTime_.Get(), StringMaker::GetResetTime(kResetTimeText));
}

void UI_ShopNormal_Item::OnEnable() {
    UI_Shop_Item::OnEnable();
    // The card can be enabled before SetInfo, and SetTime dereferences the row.
    if (isInit_ && Row()) SetTime();
}

void UI_ShopNormal_Item::OnDestroy() {
    // The day-change list holds the card by address: it must not outlive the card.
    saleWindow_.Leave(*this);
    UI_Shop_Item::OnDestroy();
}

}  // namespace UIs
