/*
 * Puts up the field's HUD and carries requests from the menu, the failure card and the time-away
 * screens to popups made or found through the UI manager. ShowHud makes the scene panels first;
 * StagePanel and OpenBottomPopup look them up later and cope with their absence. The attendance
 * and offline-reward paths lead on to the field's SpawnGame, either directly or once the
 * attendance popup closes.
 */
#include "HudWiring.h"

#include <string_view>

#include "FieldWiring.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Log.h"
#include "field/FieldManager.h"
#include "field/Player.h"
#include "ui/hero/character/UI_Character.h"
#include "ui/hero/inventory/UI_Inventory.h"
#include "ui/hero/pet/UI_PetInventory.h"
#include "ui/hero/skill/UI_SkillInventory.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "ui/hud/main/UI_MainStage.h"
#include "ui/hud/main/UI_MainStage_Training.h"
#include "ui/hud/main/UI_MainTop.h"
#include "ui/hud/notices/UI_RewardLog.h"
#include "ui/hud/widgets/UI_FloatingJoystick.h"
#include "ui/shop/attend/UI_Attend.h"
#include "ui/shop/shop/UI_Shop.h"
#include "ui/shop/summon/UI_Summon.h"
#include "ui/world/ranking/UI_PlayerInfo.h"

namespace Game {

namespace {

// The hero steers by the stick; a field without a hero leaves it unheard.
void SteerHero(UIs::UI_Joystick* joystick) {
    Fight::Units::Player* hero = Managers::Manager::Player.Get();
    if (!joystick || !hero) return;
    hero->FollowJoystick(joystick->JoystickStartAction, joystick->JoystickAction, joystick->JoystickEndAction);
}

}  // namespace

// Needs the UI manager to exist already, unlike StagePanel, which answers null without one.
void ShowHud() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    // The floating stick is shown under UI_Joystick's template name. Its pointer goes straight to
    // SteerHero, which ignores null.
    SteerHero(ui.ShowSceneUI<UIs::UI_FloatingJoystick>(UIs::UI_Joystick::kTemplateName));
    ui.ShowSceneUI<UIs::UI_MainBottom>();
    ui.ShowSceneUI<UIs::UI_MainTop>();
    ui.ShowSceneUI<UIs::UI_MainStage>();
    ui.ShowSceneUI<UIs::UI_MainRight>();
    ui.ShowSceneUI<UIs::UI_MainSkill>();
    ui.ShowSceneUI<UIs::UI_RewardLog>();
    ui.ShowSceneUI<UIs::UI_MainLeft>();
}

UIs::UI_MainStage* StagePanel() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    return ui ? ui->GetSceneUI<UIs::UI_MainStage>() : nullptr;
}

// Returns the popup so that the caller can pass it back to SetPanelOrder or OpenShopTab. B_Close
// opens nothing and gives null, as does a value outside the listed buttons.
UIBases::UI_Popup* MenuHudPopups::ShowMenuPopup(UIs::UI_MainBottom::Buttons button) {
    using Buttons = UIs::UI_MainBottom::Buttons;
    switch (button) {
        case Buttons::B_Shop: return Managers::Manager::UI()->ShowPopupUI<UIs::UI_Shop>();

        case Buttons::B_Inventory: return Managers::Manager::UI()->ShowPopupUI<UIs::UI_Inventory>();

        case Buttons::B_Character: return Managers::Manager::UI()->ShowPopupUI<UIs::UI_Character>();

        case Buttons::B_Summon: return Managers::Manager::UI()->ShowPopupUI<UIs::UI_Summon>();

        case Buttons::B_Skill: return Managers::Manager::UI()->ShowPopupUI<UIs::UI_SkillInventory>();

        case Buttons::B_Pet: return Managers::Manager::UI()->ShowPopupUI<UIs::UI_PetInventory>();

        case Buttons::B_Close: break;
    }
    return nullptr;
}

// Only the skill and pet popups take an order here; for other buttons the call changes nothing.
// The button picks the type to look for, and a popup that turns out not to be of that type is left
// alone.
void MenuHudPopups::SetPanelOrder(UIs::UI_MainBottom::Buttons button, UIBases::UI_Popup& popup, int order) {
    if (button == UIs::UI_MainBottom::Buttons::B_Skill) {
        if (auto* skills = popup.gameObject().GetComponent<UIs::UI_SkillInventory>()) skills->SetOrder(order);
    } else if (button == UIs::UI_MainBottom::Buttons::B_Pet) {
        if (auto* pets = dynamic_cast<UIs::UI_PetInventory*>(&popup)) pets->SetOrder(order);
    }
}

void MenuHudPopups::OpenShopTab(UIBases::UI_Popup& shop, Data::ShopCategoryType tab) {
    // The popup arrives as its base type, so the shop is looked up on its game object; without
    // that component the tab request is dropped.
    if (auto* popup = shop.gameObject().GetComponent<UIs::UI_Shop>()) popup->OpenTab(tab);
}

void MenuHudPopups::ShowPlayerInfo() { Managers::Manager::UI()->ShowPopupUI<UIs::UI_PlayerInfo>(); }

void MenuHudPopups::ShowTrainingHud() { UIs::UI_MainStage_Training::Show(); }

void MenuHudPopups::CloseTrainingHud() { UIs::UI_MainStage_Training::Close(); }

void HudAbsenceScreens::RemoveTrainingStage() {
    if (UIs::UI_MainStage* panel = StagePanel()) panel->RemoveTrainingStage();
}

bool CharacterIsChangingAbility() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    // With no UI manager or no character popup the answer is false, so a caller such as
    // FailedShortcuts can ask at any time.
    const UIs::UI_Character* character = ui ? ui->GetPopupUI<UIs::UI_Character>() : nullptr;
    return character && character->IsChangingAbility();
}

void FailedShortcuts::OpenBottomPopup(UIs::UI_StageFailed::Buttons button) {
    using Buttons = UIs::UI_StageFailed::Buttons;
    using Menu = UIs::UI_MainBottom::Buttons;
    UIs::UI_MainBottom* menu = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>();
    if (!menu) return;
    // Character and Summon map to their namesakes and every other button falls to Inventory, so a
    // new shortcut on the card needs its own branch here.
    menu->OpenPopup(button == Buttons::B_Character ? Menu::B_Character
                    : button == Buttons::B_Summon  ? Menu::B_Summon
                                                   : Menu::B_Inventory);
}

void ShowOfflineReward(platform::TimeSpan away) {
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UIs::UI_OfflineReward>()) popup->Set(away);
}

// The Game:: prefix picks the free function; without it the name would resolve to this member,
// which would call itself without end.
void HudAbsenceScreens::ShowOfflineReward(platform::TimeSpan away) { Game::ShowOfflineReward(away); }

void ShowAttendAtStart() {
    if (auto* attend = Managers::Manager::UI()->ShowPopupUI<UIs::UI_Attend>()) {
        // The popup now carries the start of the run, so SpawnGame is not called here as well.
        attend->SetSpawnGameWhenClose();
    } else {
        // The field never waits on a popup that could not be made.
        BattleField().SpawnGame(false, true, true);
    }
}

void OfflineRewardNeighbours::ShowAttend() { ShowAttendAtStart(); }

// Uses the same arguments as the fallback in ShowAttendAtStart, so both direct starts ask for the
// same kind of run.
void OfflineRewardNeighbours::StartNextRun() { BattleField().SpawnGame(false, true, true); }

}  // namespace Game
