#pragma once

#include <cstdint>
#include <functional>

#include "core/UI_Popup.h"
#include "data/DbReward.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

class UI_Normal_Item;

// The confirmation before a costume is bought: its name, its stat options, the dia price and
// its reward cell.
class UI_BuyPopup : public UIBases::UI_Popup {
public:
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kCell = "Panel/UI_Normal_Item";
    static constexpr const char* kBuy = "Panel/B_Buy";

    IDLE_BIND_ENUM(Texts, T_Name, T_Info, T_DiaCost)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(const Data::DbReward& reward, std::function<void()> buyAction, std::int64_t cost);
    // Runs the purchase once, then closes.
    void Buy();

private:
    std::function<void()> buyAction_;
    UI_Normal_Item* item_ = nullptr;
};

}  // namespace UIs
