/*
 * Fills one event shop card from a table row and keeps it in step with the player's coins and
 * purchases. SetInfo is the entry point: it binds the children, stores the row, wires the buy
 * button and creates the events manager that calls WhenEventMoneyChanged. Two refreshes share the
 * row: one sets the badge by price and purchase condition, the other sets the sold-out mark and
 * remaining count. Before the first SetInfo there is no row and no manager, so the refreshes and
 * enable hooks check for them.
 */
#include "ui/shop/events/UI_EventShop_Item.h"

#include <utility>

#include "core/Extension.h"
#include "core/RepeatingScale.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbDropEventShop.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/time/TimeSpan.h"
#include "rules/CurrencyController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/shop/shop/ShopParts.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Data::CurrencyType;

// Returned by reference because SetInfo gives the field's address to the events manager; the
// address of a copy would watch nothing.
Data::DbField<platform::BigInteger>& EventMoney() {
    return CurrencyController::I().GetMoneyModel(CurrencyType::DropEventMoney);
}

// Offline rewards count minutes, shown as the time they stand for.
std::string RewardText(const Data::DbDropEventShop& row) {
    if (row.RewardType == CurrencyType::OfflineGold || row.RewardType == CurrencyType::OfflineExp) {
        // The third argument is minutes, so a RewardCount of 90 stands for 1 hour 30 minutes.
        return StringMaker::GetDayTimeString(platform::TimeSpan(0, 0, row.RewardCount, 0));
    }
    return ShopParts::N0(row.RewardCount);
}

}  // namespace

engine::ScreenDecl UI_EventShop_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_EventShop_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::ui::Image>(kItem), engine::Child<engine::ui::Text>(kName),
                     engine::Child<engine::ui::Image>(kBuy)};
    return decl;
}

bool UI_EventShop_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* badge = Get<engine::GameObject>(Objects::IMG_Badge)) {
        badge->GetOrAddComponent<Features::RepeatingScale>();
    }
    return true;
}

void UI_EventShop_Item::OnEnable() {
    UI_Base::OnEnable();
    if (eventMoneyChangeEventManager_) eventMoneyChangeEventManager_->Reconnect(true);
}

void UI_EventShop_Item::OnDisable() {
    if (eventMoneyChangeEventManager_) eventMoneyChangeEventManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_EventShop_Item::SetInfo(const Data::DbDropEventShop& row) {
    Init();
    // Only the address is kept, and later refreshes and presses read through it, so the row must
    // outlive the card.
    item_ = &row;
    engine::GameObject& self = gameObject();
    if (engine::GameObject* icon = self.FindChild(kItem)) {
        ShopParts::SetSprite(icon->GetComponent<engine::ui::Image>(), row.Resource);
    }
    if (engine::GameObject* name = self.FindChild(kName)) {
        ShopParts::SetText(name->GetComponent<engine::ui::Text>(), RewardText(row));
    }
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Cost), ShopParts::N0(row.Price));
    if (engine::GameObject* button = self.FindChild(kBuy)) {
        Utils::Extension::BindEvent(
            button, [this] { return BuyCondition(); }, [this](auto&) { Buy(); }, Utils::UIEffectType::Bounce, false);
    }
    // WhenBuyCountChanged returns early for unlimited rows, so their mark and count are cleared
    // here; a card that showed a limited row before would otherwise keep the old ones.
    if (row.RenewalInterval == Data::RenewalType::Infinite) {
        ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_SoldOutBG), false);
        ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Count), {});
    }
    Utils::EventsManager::Config money;
    money.handler = [this] { WhenEventMoneyChanged(); };
    money.updatedField = {&EventMoney()};
    // A repeated SetInfo replaces the manager, and the assignment destroys the earlier one.
    eventMoneyChangeEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(money));
    WhenEventMoneyChanged();
    WhenBuyCountChanged();
}

bool UI_EventShop_Item::BuyCondition() const { return item_ && CurrencyController::I().CanBuy(*item_); }

void UI_EventShop_Item::WhenEventMoneyChanged() {
    if (!item_) return;
    // The button is bound to BuyCondition alone, without this price check, so a press with too few
    // coins can still reach Buy and its toast.
    const bool affordable = BuyCondition() && CurrencyController::I().HaveIt(CurrencyType::DropEventMoney, item_->Price);
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_Badge), affordable);
}

void UI_EventShop_Item::WhenBuyCountChanged() {
    if (!item_ || item_->RenewalInterval == Data::RenewalType::Infinite) return;
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_SoldOutBG), !BuyCondition());
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Count), StringMaker::GetBuyLimitText(*item_));
}

void UI_EventShop_Item::Buy() {
    if (!CurrencyController::I().Buy(*item_)) {
        ShowToast(ShopParts::kNotEnoughText);
        return;
    }
    ShopParts::ShowRewardToast(ShopParts::kBuyToastText, {Data::DbReward(item_->RewardType, item_->RewardCount, item_->RewardId)});
    // The manager watches only the coin field, so the count and sold-out mark must be redrawn here
    // after a purchase.
    WhenBuyCountChanged();
}

}  // namespace UIs
