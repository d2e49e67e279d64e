#pragma once

#include "core/TimeAwayHooks.h"
#include "ui/hud/main/HudPopups.h"

namespace UIs {
class UI_MainStage;
}

namespace Game {

// The field scene's HUD layers, as scene UIs in their fixed order.
void ShowHud();

// The field's stage panel; none before the field scene shows its HUD.
UIs::UI_MainStage* StagePanel();

// The training ground's layers; until the shop, summon, growth and player-information screens
// exist, opening one logs that it is not built and shows nothing.
class NotBuiltHudPopups final : public UIs::IHudPopups {
public:
    UIBases::UI_Popup* ShowMenuPopup(UIs::UI_MainBottom::Buttons button) override;
    void SetPanelOrder(UIs::UI_MainBottom::Buttons, UIBases::UI_Popup&, int) override {}
    void OpenShopTab(UIBases::UI_Popup&, Data::ShopCategoryType) override {}
    void ShowPlayerInfo() override;
    void ShowTrainingHud() override;
    void CloseTrainingHud() override;
};

// A long absence in the training ground closes its layers through the stage panel; the
// offline-reward popup is not built yet.
class HudAbsenceScreens final : public Managers::Base::IAbsenceScreens {
public:
    void RemoveTrainingStage() override;
    void ShowOfflineReward(platform::TimeSpan away) override;
};

}  // namespace Game
