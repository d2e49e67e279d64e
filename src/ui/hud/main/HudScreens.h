#pragma once

#include <string_view>

#include "core/EnumNames.h"
#include "core/Seam.h"
#include "engine/Math.h"

namespace UIs {

// The screens the HUD's side columns open that live elsewhere in the game.
#define IDLE_MEMBERS_(X)                                                                                    \
    X(UI_Quest)                                                                                             \
    X(UI_Setting)                                                                                           \
    X(UI_Ranking)                                                                                           \
    X(UI_Pass)                                                                                              \
    X(UI_SoulPass) X(UI_SeasonPass) X(UI_Mail) X(UI_Attend) X(UI_Attend7Days) X(UI_EventShop) X(UI_Dungeon) \
        X(UI_StageMove) X(UI_AdShop) X(UI_OncePackages) X(UI_PetBattle) X(UI_AdBuff) X(UI_Guild)
IDLE_ENUM(HudPopup, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

class IHudScreens {
public:
    virtual ~IHudScreens() = default;
    // Opens the popup (UI_SoulPass and UI_SeasonPass: the pass popup on that category); caller
    // names the HUD part that asked, for the log of a popup that does not exist yet.
    virtual void Open(std::string_view caller, HudPopup popup) = 0;
    // An open limited-package popup drops the packages that have ended.
    virtual void AdjustOncePackages() = 0;
    // The reward fly-in of a claimed quest, from that world position.
    virtual void ShowRewardEffect(engine::Vector3 from) = 0;
};

Utils::Seam<IHudScreens>& HudScreens();

}  // namespace UIs
