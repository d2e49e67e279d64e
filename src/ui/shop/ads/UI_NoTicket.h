#pragma once

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// How many ad-skip tickets the player holds, on the screens whose templates carry it. It hides
// itself when there are none or when the player owns the ad removal, since no ticket is then spent.
class UI_NoTicket : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_TicketCount)
    IDLE_BIND_ENUM(GameObjects, IMG_Bg)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>,
                                          UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;

    // Hides the widget when no ticket would be spent; it never shows it again itself.
    void Set();
    void WhenDiaChanged();
    void BuyTicketShop() {}

private:
    // Set once Init has finished, so that the first enabling does not refresh twice.
    bool ready_ = false;
    engine::Subscription countWatch_;
};

}  // namespace UIs
