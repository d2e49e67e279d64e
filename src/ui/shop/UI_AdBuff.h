#pragma once

#include "core/UI_Popup.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The popup in which the player watches an advertisement to start one of the timed buffs: a row
// per buff, the hunter-speed one in a fixed row of its own.
class UI_AdBuff : public UIBases::UI_Popup {
public:
    static constexpr const char* kRowParent = "Panel/AdBuffParent";

    IDLE_BIND_ENUM(GameObjects, BuyTicketShop, UI_AdBuff_Speed_Item, T_Warning)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

private:
    void MakeRows();
};

}  // namespace UIs
