#pragma once

#include <cstdint>

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The newbie package offered at stage 40: the shop's package card of its row.
class UI_NewbiePackage : public UIBases::UI_Popup {
public:
    static constexpr std::int32_t kShopId = 1026;
    static constexpr const char* kCard = "UI_ShopPackage_Item";
    static constexpr const char* kClose = "B_Close";

    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    // After the package was obtained: the open shop redraws itself and this popup closes.
    void WhenPurchased();
};

}  // namespace UIs
