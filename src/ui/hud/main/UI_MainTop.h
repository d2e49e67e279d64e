#pragma once

#include <vector>

#include "core/UI_Scene.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

// The HUD's top bar: gold, dia, the hero's level and experience, combat power, nickname and
// profile picture, each refreshed in the frame its value changes; shortcuts to the player's
// information and the shop's VIP tab.
class UI_MainTop : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Texts, T_Gold, T_Dia, T_Level, T_ExpPercentage, T_Power)
    IDLE_BIND_ENUM(Images, IMG_Exp, IMG_Profile)
    IDLE_BIND_ENUM(Objects, B_PlayerInfo, IMG_BG, T_Name)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    // The nickname, shown as typed (never as markup).
    void SetNickname();

private:
    void OpenVipShop();
    void Subscribe();
    void RefreshGold();
    void RefreshDia();
    void RefreshExp();
    void RefreshPower();
    void RefreshProfile();

    // Ended with the layer, so no change reaches a layer that is gone.
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace UIs
