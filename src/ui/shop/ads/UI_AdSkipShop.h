#pragma once

#include "core/UI_Popup.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The advertisement-skip tickets the player holds, kept up to date while the popup exists; it
// sits above the other popups.
class UI_AdSkipShop : public UIBases::UI_Popup {
public:
    static constexpr int kSortingOrder = 101;
    static constexpr const char* kDimmed = "IMG_Dimmed";

    IDLE_BIND_ENUM(Texts, T_TicketCount)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set();
    void WhenDiaChanged();

private:
    void SetSortingOrder();

    engine::Subscription ticketWatch_;
};

}  // namespace UIs
