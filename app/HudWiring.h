#pragma once

#include "core/TimeAwayHooks.h"
#include "ui/hud/main/HudPopups.h"
#include "ui/hud/notices/UI_StageFailed.h"
#include "ui/world/UI_OfflineReward.h"

namespace UIs {
class UI_MainStage;
}

namespace Game {

// The field scene's HUD layers, as scene UIs in their fixed order.
void ShowHud();

// The field's stage panel; none before the field scene shows its HUD.
UIs::UI_MainStage* StagePanel();

// The bottom menu's popups, the player card and the training ground's layers.
class MenuHudPopups final : public UIs::IHudPopups {
public:
    UIBases::UI_Popup* ShowMenuPopup(UIs::UI_MainBottom::Buttons button) override;
    void SetPanelOrder(UIs::UI_MainBottom::Buttons button, UIBases::UI_Popup& popup, int order) override;
    void OpenShopTab(UIBases::UI_Popup& shop, Data::ShopCategoryType tab) override;
    void ShowPlayerInfo() override;
    void ShowTrainingHud() override;
    void CloseTrainingHud() override;
};

// The open character popup rerolls abilities on its own.
bool CharacterIsChangingAbility();

// A failure card's shortcut opens its popup as the bottom menu's button does; the card draws lower
// while the character popup rerolls.
class FailedShortcuts final : public UIs::UI_StageFailed::INeighbours {
public:
    bool IsChangingAbility() const override { return CharacterIsChangingAbility(); }
    void OpenBottomPopup(UIs::UI_StageFailed::Buttons button) override;
};

// The offline-reward popup for a time away, shown on top of whatever is open.
void ShowOfflineReward(platform::TimeSpan away);

// A long absence in the training ground closes its layers through the stage panel, then the
// offline-reward popup pays the time away.
class HudAbsenceScreens final : public Managers::Base::IAbsenceScreens {
public:
    void RemoveTrainingStage() override;
    void ShowOfflineReward(platform::TimeSpan away) override;
};

// The attendance popup at the start of play; the run starts when it closes.
void ShowAttendAtStart();

// The offline-reward popup closes into the attendance popup, or into the next run.
class OfflineRewardNeighbours final : public UIs::UI_OfflineReward::INeighbours {
public:
    void ShowAttend() override;
    void StartNextRun() override;
};

}  // namespace Game
