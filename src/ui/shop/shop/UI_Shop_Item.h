#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbShop;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The card of one shop row: its icon, the count of its first reward, its price with the paying
// currency's icon, the purchases left and a sold-out mark. Its button pays the price (or plays an
// advertisement) and grants the row through the wallet.
class UI_Shop_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kAdSprite = "Icon_ad";
    static constexpr const char* kGiftSprite = "UI_gift";
    // Children read by name.
    static constexpr const char* kItem = "IMG_Item";
    static constexpr const char* kName = "T_Name";
    static constexpr const char* kBuy = "B_Buy";
    static constexpr const char* kCostIcon = "B_Buy/IMG_Cost";

    IDLE_BIND_ENUM(Texts, T_Count, T_Cost)
    IDLE_BIND_ENUM(Objects, IMG_SoldOutBG)
    IDLE_BIND_ENUM(Images, IMG_Cost)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    // The declaration of a card class made from its own row template.
    template <class Card>
    static engine::ScreenDecl DeclareCard();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual int GetToastId() const;
    virtual void SetInfo(const Data::IDbShop& row);
    virtual void WhenCurrencyChanged();
    virtual void Buy();
    // Purchases are left.
    bool BuyCondition() const;

    const Data::IDbShop* Row() const { return item_; }
    // Still refreshed by the wallet's changes: false for good once the card sold out.
    bool IsWatching() const { return currencyEventHandler_ != nullptr; }

protected:
    // Pays and grants, then the reward toast; a price not held shows its toast.
    void BuyItem();
    engine::ui::Text* CostText() const { return Get<engine::ui::Text>(Texts::T_Cost); }

private:
    void ShowAdIcon();
    void ShowPrice();
    // No paid advertisement is still on its way to a grant, so a tap would not pay twice.
    bool CanTap() const { return BuyCondition() && !buyPending_; }

    const Data::IDbShop* item_ = nullptr;
    std::unique_ptr<Utils::EventsManager> currencyEventHandler_;
    bool buyPending_ = false;
};

// A dia product without a buy limit.
class UI_ShopDiaNormal_Item final : public UI_Shop_Item {
public:
    static engine::ScreenDecl Declaration() { return DeclareCard<UI_ShopDiaNormal_Item>(); }
};

// A dia product with a buy limit, which also shows its bonus value.
class UI_ShopDiaSale_Item final : public UI_Shop_Item {
public:
    static constexpr int kValueText = 210307;
    static constexpr const char* kSale = "IMG_Sale/T_Sale";

    static engine::ScreenDecl Declaration();

    void SetInfo(const Data::IDbShop& row) override;
    virtual void OnLanguageChanged();

private:
    engine::Subscription languageWatch_;
};

// A row bought with mileage.
class UI_ShopMileage_Item final : public UI_Shop_Item {
public:
    static engine::ScreenDecl Declaration() { return DeclareCard<UI_ShopMileage_Item>(); }
};

// An advertisement row of the advertisement shop.
class UI_ShopAd_Item final : public UI_Shop_Item {
public:
    static constexpr int kAdToastText = 210347;
    static engine::ScreenDecl Declaration() { return DeclareCard<UI_ShopAd_Item>(); }
    int GetToastId() const override { return kAdToastText; }
};

// An advertisement-skip card, placed by a template that holds one.
class UI_ShopAdSkip_Item final : public UI_Shop_Item {
public:
    static engine::ScreenDecl Declaration() { return DeclareCard<UI_ShopAdSkip_Item>(); }
    int GetToastId() const override { return UI_ShopAd_Item::kAdToastText; }
};

}  // namespace UIs

#include "core/ScreenDeclaration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

template <class Card>
engine::ScreenDecl UI_Shop_Item::DeclareCard() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<Card>(Managers::Base::UIManager::kSubItemFolder);
    using engine::Child;
    decl.children = {Child<engine::ui::Image>(kItem), Child<engine::ui::Text>(kName), Child<engine::ui::Image>(kBuy),
                     Child<engine::ui::Image>(kCostIcon)};
    return decl;
}

}  // namespace UIs
