/*
 * Fills a shop row's card, keeps its price icon and purchases left current, and runs its purchase.
 * Init subscribes to the wallet, and each change reaches WhenCurrencyChanged until the card is
 * sold out. A tap on an in-app row goes to GrantProduct; other rows go through the virtual Buy,
 * which plays an advertisement first if that is the price, and end in BuyItem. Derived cards
 * extend SetInfo, Buy and WhenCurrencyChanged and call these versions from their own.
 */
#include "ui/shop/shop/UI_Shop_Item.h"

#include <string>
#include <utility>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/DbCurrency.h"
#include "data/IDbShop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "services/AdManager.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/shop/shop/ShopParts.h"
#include "userdata/DbUserCurrency.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Data::CurrencyType;

bool OwnsAdRemoval() { return CurrencyController::I().Have(CurrencyType::AdSkip); }

// Both arguments are by value because they must survive the suspension. The card is looked up only
// after the wait, and a destroyed one is skipped.
engine::Routine AfterAdDelay(engine::Handle<UI_Shop_Item> card, std::function<void(UI_Shop_Item&)> then) {
    co_await engine::WaitForSeconds(ShopParts::kReorderDelay);
    if (UI_Shop_Item* alive = card.Get()) then(*alive);
}

}  // namespace

bool UI_Shop_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenCurrencyChanged(); };
    watch.updatedEntity = {&Data::DbUserCurrency::Wallet()};
    currencyEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_Shop_Item::OnEnable() {
    UI_Base::OnEnable();
    // The handler is null before Init and after the card sold out, so a sold-out card does not
    // start watching again.
    if (currencyEventHandler_) currencyEventHandler_->Reconnect(true);
    // An in-app price is read again each time the card is shown; other prices stay as SetInfo
    // wrote them.
    if (item_ && item_->IsInApp()) ShopParts::SetText(CostText(), ShopParts::PriceText(item_->GetDisplayPrice()));
}

void UI_Shop_Item::OnDisable() {
    if (currencyEventHandler_) currencyEventHandler_->Dispose();
    UI_Base::OnDisable();
}

int UI_Shop_Item::GetToastId() const { return ShopParts::kBuyToastText; }

bool UI_Shop_Item::BuyCondition() const { return item_ && CurrencyController::I().CanBuy(*item_); }

// The row needs at least one reward, since the first one supplies the count shown as the name. The
// row is kept by address, so it must outlive the card's use of it.
void UI_Shop_Item::SetInfo(const Data::IDbShop& row) {
    Init();
    // Set before anything below, as ShowPrice and the virtual WhenCurrencyChanged read it.
    item_ = &row;
    engine::GameObject& self = gameObject();
    if (engine::GameObject* icon = self.FindChild(kItem)) {
        ShopParts::SetSprite(icon->GetComponent<engine::ui::Image>(), row.GetResource());
    }
    if (engine::GameObject* name = self.FindChild(kName)) {
        ShopParts::SetText(name->GetComponent<engine::ui::Text>(), ShopParts::N0(row.GetRewards().front().count));
    }
    ShowPrice();
    if (row.GetCategory() == Data::ShopCategoryType::Ad) ShowAdIcon();
    if (engine::GameObject* button = self.FindChild(kBuy)) {
        Utils::Extension::BindEvent(
            button, [this] { return CanTap(); },
            [this](auto&) {
                // GrantProduct reports back through the callback, which refreshes the count and
                // sold-out mark.
                if (item_->IsInApp()) {
                    ShopParts::GrantProduct(*item_, [this] { WhenCurrencyChanged(); });
                } else {
                    Buy();
                }
            },
            Utils::UIEffectType::Bounce, false);
    }
    if (!row.IsInApp()) {
        const CurrencyType priceType = row.GetPriceType();
        std::string sprite = Controller::DesignRow<Data::DbCurrency>(priceType).Resource;
        // A row paid by advertisement shows the gift icon to an owner of AdSkip; a row with
        // another price type keeps its currency's icon.
        if (priceType == CurrencyType::Ad && OwnsAdRemoval()) sprite = kGiftSprite;
        if (engine::GameObject* cost = self.FindChild(kCostIcon)) {
            ShopParts::SetSprite(cost->GetComponent<engine::ui::Image>(), sprite);
        }
    }
    // An Infinite row has no count to show, and WhenCurrencyChanged returns early for it, so its
    // mark and text are cleared here once.
    if (row.GetRenewalInterval() != Data::RenewalType::Infinite) {
        WhenCurrencyChanged();
    } else {
        ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_SoldOutBG), false);
        ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Count), {});
    }
}

void UI_Shop_Item::ShowPrice() { ShopParts::SetText(CostText(), ShopParts::PriceText(ShopParts::RowPrice(*item_))); }

void UI_Shop_Item::ShowAdIcon() {
    ShopParts::SetSprite(Get<engine::ui::Image>(Images::IMG_Cost), OwnsAdRemoval() ? kGiftSprite : kAdSprite);
}

void UI_Shop_Item::WhenCurrencyChanged() {
    if (!item_ || item_->GetRenewalInterval() == Data::RenewalType::Infinite) return;
    const bool open = BuyCondition();
    ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_SoldOutBG), !open);
    // The handler doubles as a flag: dropping it ends the refreshes and makes the move in the list
    // happen only once. A row already sold out when filled takes this path at once.
    if (!open && currencyEventHandler_) {
        ShopParts::MoveInList(*this, false);
        currencyEventHandler_->Dispose();
        currencyEventHandler_.reset();
    }
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Count), StringMaker::GetBuyLimitText(*item_));
    if (item_->GetCategory() == Data::ShopCategoryType::Ad) ShowAdIcon();
}

// For an advertisement price this returns before anything is granted: BuyItem follows only after
// the advertisement's callback and a further pause of kReorderDelay.
void UI_Shop_Item::Buy() {
    if (item_->GetPriceType() != CurrencyType::Ad) {
        BuyItem();
        return;
    }
    Managers::Game::AdManager* ads = Managers::Manager::Ad();
    if (!ads) return;
    ads->ShowAd([card = engine::Handle<UI_Shop_Item>(this)] {
        // The card may be destroyed while the advertisement plays.
        UI_Shop_Item* alive = card.Get();
        if (!alive) return;
        // Held until the grant, so a second tap in the pause cannot pay a second time.
        alive->buyPending_ = true;
        engine::Engine::Current().scheduler().Start(AfterAdDelay(card, [](UI_Shop_Item& self) {
            self.buyPending_ = false;
            self.BuyItem();
        }));
    });
}

void UI_Shop_Item::BuyItem() {
    // A refused purchase gives no rewards, so it ends with its own toast and never reaches the
    // reward one.
    if (!CurrencyController::I().Buy(*item_)) {
        ShowToast(ShopParts::kNotEnoughText);
        return;
    }
    ShopParts::ShowRewardToast(GetToastId(), item_->GetRewards());
}

engine::ScreenDecl UI_ShopDiaSale_Item::Declaration() {
    engine::ScreenDecl decl = DeclareCard<UI_ShopDiaSale_Item>();
    decl.children.push_back(engine::Child<engine::ui::Text>(kSale));
    return decl;
}

void UI_ShopDiaSale_Item::SetInfo(const Data::IDbShop& row) {
    // The base stores the row first; without it OnLanguageChanged would return and leave the bonus
    // text unset.
    UI_Shop_Item::SetInfo(row);
    OnLanguageChanged();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_ShopDiaSale_Item::OnLanguageChanged() {
    if (!Row()) return;
    ShopParts::SetText(ShopParts::TextAt(gameObject(), kSale),
                       Utils::FormatText(Utils::LocalString::Get(kValueText), ShopParts::ValueText(Row()->GetValue())));
}

}  // namespace UIs
