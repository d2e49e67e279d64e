#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The drop event's shop: a card per row of the event shop table, paid in the event coin, with
// the coins held and the time left of the shop; it closes itself once no event runs.
class UI_EventShop : public UIBases::UI_Popup {
public:
    static constexpr int kTimeText = 210367;
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kContent = "Content";

    IDLE_BIND_ENUM(Texts, T_Time, T_Count)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    void OnEventMoneyChanged();
    // Restarts the countdown, or closes the popup when no event runs.
    void OnEventShopChanged();

private:
    engine::Routine CountDown();

    std::unique_ptr<Utils::EventsManager> eventShopCheckEventManager_;
    std::unique_ptr<Utils::EventsManager> eventMoneyEventManager_;
    engine::RoutineHandle eventShopTimeRoutine_;
};

}  // namespace UIs
