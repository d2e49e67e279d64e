/*
 * Shows and sells the in-app product that removes advertisements. AdRemovalRow finds the product;
 * SetInfo keeps it, writes its price and binds the buy button; SetCount shows the sold-out mark
 * whenever BuyCondition fails. The mark is refreshed by SetInfo, after a purchase and on each
 * enabling once a product is set.
 */
#include "ui/shop/ads/UI_AdShopNoAds.h"

#include <string>

#include "core/Extension.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbInAppShop.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/shop/shop/ShopParts.h"

namespace UIs {

engine::ScreenDecl UI_AdShopNoAds::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AdShopNoAds>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::ui::Text>(std::string(kBuy) + "/" + kCost),
                     engine::Child<engine::ui::Image>(kBuy)};
    return decl;
}

const Data::IDbShop* UI_AdShopNoAds::AdRemovalRow() {
    return Data::DbInAppShop::Get([](const Data::DbInAppShop& row) {
        // The empty test has to come first, since front() on an empty list is undefined. Only the
        // first reward counts: a row with AdSkip in second place is not found.
        return !row.Reward.empty() && row.Reward.front().currencyType == Data::CurrencyType::AdSkip;
    });
}

bool UI_AdShopNoAds::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_AdShopNoAds::OnEnable() {
    UI_Base::OnEnable();
    // Before SetInfo there is no product and BuyCondition is false, so refreshing then would
    // wrongly show the sold-out mark.
    if (item_) SetCount();
}

bool UI_AdShopNoAds::BuyCondition() const { return item_ && Controller::CurrencyController::I().CanBuy(*item_); }

void UI_AdShopNoAds::SetInfo(const Data::IDbShop& row) {
    Init();
    // The address is kept, not a copy, so the row must outlive the card.
    item_ = &row;
    engine::GameObject& self = gameObject();
    if (engine::GameObject* cost = self.FindInChildren(kCost, true)) {
        ShopParts::SetText(cost->GetComponent<engine::ui::Text>(), ShopParts::PriceText(row.GetDisplayPrice()));
    }
    if (engine::GameObject* buy = self.FindChild(kBuy)) {
        Utils::Extension::BindEvent(
            buy, [this] { return BuyCondition(); },
            [this](auto&) {
                // The grant may finish after the card is gone, so the callback goes through a
                // handle and then does nothing.
                ShopParts::GrantProduct(*item_, [alive = engine::Handle<UI_AdShopNoAds>(this)] {
                    if (UI_AdShopNoAds* card = alive.Get()) card->SetCount();
                });
            },
            Utils::UIEffectType::Bounce, true);
    }
    SetCount();
}

void UI_AdShopNoAds::SetCount() { ShopParts::SetShown(Get<engine::GameObject>(Objects::IMG_SoldOutBG), !BuyCondition()); }

}  // namespace UIs
