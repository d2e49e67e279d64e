#pragma once

#include <string_view>

#include "core/DefineTypes.h"
#include "core/Seam.h"

namespace engine {
class GameObject;
}

namespace UIBases {
class UI_Popup;
}

namespace Managers::Base {

// What the UI manager asks of the guide (GuideManager).
class IGuide {
public:
    virtual ~IGuide() = default;
    // A popup opened or came to the top.
    virtual void Check(UIBases::UI_Popup& popup) = 0;
    // The last popup closed.
    virtual void CheckCurQuest() = 0;

protected:
    IGuide() = default;
    IGuide(const IGuide&) = default;
    IGuide& operator=(const IGuide&) = default;
};

// What the UI manager asks of the field camera (CameraController).
class IFieldCamera {
public:
    virtual ~IFieldCamera() = default;
    // True hides the field effects while popups are open.
    virtual void OnOffUI(bool isOn) = 0;

protected:
    IFieldCamera() = default;
    IFieldCamera(const IFieldCamera&) = default;
    IFieldCamera& operator=(const IFieldCamera&) = default;
};

// What the UI manager asks of the settings and the power-saving screen.
class IPowerSaving {
public:
    virtual ~IPowerSaving() = default;
    // The auto-power-saving setting.
    virtual bool IsAutoPowerSaving() const = 0;
    // Puts the power-saving screen's component (UI_PowerSaving) on its object.
    virtual void Attach(engine::GameObject& screen) = 0;

protected:
    IPowerSaving() = default;
    IPowerSaving(const IPowerSaving&) = default;
    IPowerSaving& operator=(const IPowerSaving&) = default;
};

// What the UI and input managers ask of the quit confirmation (UI_Quit).
class IQuitPopup {
public:
    virtual ~IQuitPopup() = default;
    // Whether the popup is the quit confirmation or derived from it.
    virtual bool IsQuit(const UIBases::UI_Popup& popup) const = 0;
    virtual void Show() = 0;

protected:
    IQuitPopup() = default;
    IQuitPopup(const IQuitPopup&) = default;
    IQuitPopup& operator=(const IQuitPopup&) = default;
};

// What the time manager's play-minute tick asks of the rules.
class IPlayMinute {
public:
    virtual ~IPlayMinute() = default;
    // One step of the play-time quests (QuestController.DoQuests(PlayTime, 1)).
    virtual void DoPlayTimeQuest() = 0;
    // One try of the drop event (DropEventController.TryDrop).
    virtual void TryDropEvent() = 0;

protected:
    IPlayMinute() = default;
    IPlayMinute(const IPlayMinute&) = default;
    IPlayMinute& operator=(const IPlayMinute&) = default;
};

// What the UI manager asks of the dungeon entrance screens.
class IDungeonEntrance {
public:
    virtual ~IDungeonEntrance() = default;
    // Whether a summon result is open or the character screen is changing abilities (a forced
    // refresh then waits).
    virtual bool IsBusy() const = 0;
    // Shows the entrance popup of that class name and gives it its field (SetFieldType).
    virtual void Show(std::string_view popup, Data::FieldType field, bool forceRefresh) = 0;

protected:
    IDungeonEntrance() = default;
    IDungeonEntrance(const IDungeonEntrance&) = default;
    IDungeonEntrance& operator=(const IDungeonEntrance&) = default;
};

Utils::Seam<IGuide>& Guide();
Utils::Seam<IFieldCamera>& FieldCamera();
Utils::Seam<IPowerSaving>& PowerSaving();
Utils::Seam<IQuitPopup>& QuitPopup();
Utils::Seam<IPlayMinute>& PlayMinute();
Utils::Seam<IDungeonEntrance>& DungeonEntrance();

// One implementation of each screen seam above, installed and uninstalled together.
struct ScreenSeams {
    IGuide& guide;
    IFieldCamera& fieldCamera;
    IPowerSaving& powerSaving;
    IQuitPopup& quitPopup;
    IPlayMinute& playMinute;
    IDungeonEntrance& dungeonEntrance;
};
void InstallScreenSeams(const ScreenSeams& seams);
void UninstallScreenSeams();

}  // namespace Managers::Base
