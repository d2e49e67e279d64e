#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbShop;
}

namespace UIs {

// The advertisement-removal card of the advertisement shop: the product's price and a sold-out
// mark once it cannot be bought any more.
class UI_AdShopNoAds : public UIBases::UI_Base {
public:
    static constexpr const char* kCost = "T_Cost";
    static constexpr const char* kBuy = "B_Buy";

    IDLE_BIND_ENUM(Objects, IMG_SoldOutBG)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();
    // The in-app row that grants the advertisement removal; none when the table has none.
    static const Data::IDbShop* AdRemovalRow();

    bool Init() override;
    void OnEnable() override;

    void SetInfo(const Data::IDbShop& row);
    void SetCount();
    bool BuyCondition() const;

private:
    const Data::IDbShop* item_ = nullptr;
};

}  // namespace UIs
