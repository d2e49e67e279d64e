#pragma once

#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "ui/hud/main/UI_MainBottom.h"

namespace UIs {

// The screens of other parts of the game that the HUD layers open or close; the start-up installs
// them.
class IHudPopups {
public:
    virtual ~IHudPopups() = default;
    // The popup behind a bottom-menu button (UI_Shop, UI_Inventory, UI_Character, UI_Summon,
    // UI_SkillInventory, UI_PetInventory) shown on the stack; none when it could not be shown.
    virtual UIBases::UI_Popup* ShowMenuPopup(UI_MainBottom::Buttons button) = 0;
    // The panel a menu popup draws beside itself takes this order (UI_SkillInventory.SetOrder,
    // UI_PetInventory.SetOrder); other popups have none.
    virtual void SetPanelOrder(UI_MainBottom::Buttons button, UIBases::UI_Popup& popup, int order) = 0;
    // UI_Shop.OpenTab on the shop popup shown by ShowMenuPopup(B_Shop).
    virtual void OpenShopTab(UIBases::UI_Popup& shop, Data::ShopCategoryType tab) = 0;
    // UI_PlayerInfo with the player's own information.
    virtual void ShowPlayerInfo() = 0;
    // The training ground's layers: UI_MainStage_Training shown; it and UI_TrainingGroundCount closed.
    virtual void ShowTrainingHud() = 0;
    virtual void CloseTrainingHud() = 0;

protected:
    IHudPopups() = default;
    IHudPopups(const IHudPopups&) = default;
    IHudPopups& operator=(const IHudPopups&) = default;
};

Utils::Seam<IHudPopups>& HudPopups();

}  // namespace UIs
