#pragma once

#include <functional>
#include <string_view>

#include "core/DefineTypes.h"

namespace engine {
class GameObject;
}

namespace UIBases {
class UI_Popup;
}

namespace Managers {
struct ManagerHooks;
}

namespace Managers::Base {

// Where the later parts of the game plug into the UI, input and time managers. Each part fills
// its slots at start-up; an empty slot does nothing (or answers false).
struct ScreenHooks {
    // The guide: a popup opened or came to the top (GuideManager.Check); the last popup closed
    // (GuideManager.CheckCurQuest).
    std::function<void(UIBases::UI_Popup& popup)> guideCheck;
    std::function<void()> guideCheckCurQuest;
    // The field camera: true hides the field effects while popups are open (CameraController.OnOffUI).
    std::function<void(bool isOn)> onOffFieldUI;
    // The auto-power-saving setting.
    std::function<bool()> isAutoPowerSaving;
    // Puts the power-saving screen's component (UI_PowerSaving) on its object.
    std::function<void(engine::GameObject& screen)> attachPowerSaving;
    // Whether the popup is the quit confirmation (UI_Quit or derived), and showing it.
    std::function<bool(const UIBases::UI_Popup& popup)> isQuit;
    std::function<void()> showQuit;
    // The play-minute tick: one step of the play-time quests, one try of the drop event.
    std::function<void()> doPlayTimeQuest;
    std::function<void()> tryDropEvent;
    // The dungeon entrances: whether a summon result is open or the character screen is changing
    // abilities (a forced refresh then waits), and the entrance popup of that class name shown and
    // given its field (SetFieldType).
    std::function<bool()> isEntranceBusy;
    std::function<void(std::string_view popup, Data::FieldType field, bool forceRefresh)> showDungeonEntrance;
};

// The process-wide slots.
ScreenHooks& ScreenHook();

// Fills the hub's slots for the UI, input, update and time managers.
void PlugScreenManagers(ManagerHooks& hooks);

}  // namespace Managers::Base
