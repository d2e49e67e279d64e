#pragma once

#include <functional>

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
};

// The process-wide slots.
ScreenHooks& ScreenHook();

// Fills the hub's slots for the UI, input, update and time managers.
void PlugScreenManagers(ManagerHooks& hooks);

}  // namespace Managers::Base
