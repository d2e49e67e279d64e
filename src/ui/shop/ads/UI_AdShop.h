#pragma once

#include "core/UI_Popup.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The advertisement shop: a card per in-game row of the advertisement category, each paid by
// watching an advertisement, and the time left until the next server midnight.
class UI_AdShop : public UIBases::UI_Popup {
public:
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kAdParent = "G_AdParent";
    // The advertisement-removal card and the button to the advertisement-skip tickets.
    static constexpr const char* kNoAds = "UI_AdShopNoAds";
    static constexpr const char* kAdSkipShop = "B_AdSkipShop";

    IDLE_BIND_ENUM(Texts, T_ResetTime)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    // Initialises the popup when needed and starts its countdown.
    void Set();

private:
    engine::Routine CountDown();

    engine::RoutineHandle countdown_;
};

}  // namespace UIs
