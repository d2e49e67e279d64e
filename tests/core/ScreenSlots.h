/*
 * Lets a test observe or answer the calls that screen code makes through six seams. One object
 * implements all six interfaces and installs itself for each on construction; every override
 * forwards to the public std::function of its own, which a test may set, replace or leave empty.
 */
#pragma once

#include <functional>
#include <string_view>

#include "core/ScreenHooks.h"

namespace CoreTest {

// Stands in for the guide, the field camera, the power saving, the quit popup, the play-minute
// rules and the dungeon entrances while it lives: each call runs the function a test set for it, and does nothing (or
// answers false) otherwise.
class ScreenSlots final : public Managers::Base::IGuide,
                          public Managers::Base::IFieldCamera,
                          public Managers::Base::IPowerSaving,
                          public Managers::Base::IQuitPopup,
                          public Managers::Base::IPlayMinute,
                          public Managers::Base::IDungeonEntrance {
public:
    // Each *this converts to a different one of the six interfaces, so all the seams lead to this
    // one object.
    ScreenSlots() { Managers::Base::InstallScreenSeams({*this, *this, *this, *this, *this, *this}); }
    ~ScreenSlots() override { Managers::Base::UninstallScreenSeams(); }
    // The destructor uninstalls the seams for everyone, so a copy going out of scope would cut off
    // the original while it is still in use.
    ScreenSlots(const ScreenSlots&) = delete;
    ScreenSlots& operator=(const ScreenSlots&) = delete;

    void Check(UIBases::UI_Popup& popup) override {
        // The check is needed because calling an empty std::function throws. It is made on each
        // call, so a function set midway through a test takes effect at once.
        if (guideCheck) guideCheck(popup);
    }
    void CheckCurQuest() override {
        if (guideCheckCurQuest) guideCheckCurQuest();
    }
    void OnOffUI(bool isOn) override {
        if (onOffFieldUI) onOffFieldUI(isOn);
    }
    // An unset function gives false through the short circuit; otherwise its own answer is
    // returned.
    bool IsAutoPowerSaving() const override { return isAutoPowerSaving && isAutoPowerSaving(); }
    void Attach(engine::GameObject& screen) override {
        if (attachPowerSaving) attachPowerSaving(screen);
    }
    bool IsQuit(const UIBases::UI_Popup& popup) const override { return isQuit && isQuit(popup); }
    void Show() override {
        if (showQuit) showQuit();
    }
    void DoPlayTimeQuest() override {
        if (doPlayTimeQuest) doPlayTimeQuest();
    }
    void TryDropEvent() override {
        if (tryDropEvent) tryDropEvent();
    }
    bool IsBusy() const override { return isEntranceBusy && isEntranceBusy(); }
    // Told apart from the quit popup's Show by its parameters alone.
    void Show(std::string_view popup, Data::FieldType field, bool forceRefresh) override {
        if (showDungeonEntrance) showDungeonEntrance(popup, field, forceRefresh);
    }

    std::function<void(UIBases::UI_Popup& popup)> guideCheck;
    std::function<void()> guideCheckCurQuest;
    std::function<void(bool isOn)> onOffFieldUI;
    std::function<bool()> isAutoPowerSaving;
    std::function<void(engine::GameObject& screen)> attachPowerSaving;
    std::function<bool(const UIBases::UI_Popup& popup)> isQuit;
    std::function<void()> showQuit;
    std::function<void()> doPlayTimeQuest;
    std::function<void()> tryDropEvent;
    std::function<bool()> isEntranceBusy;
    // The view does not own its text, so a function that records the popup for later should copy
    // it into a string.
    std::function<void(std::string_view popup, Data::FieldType field, bool forceRefresh)> showDungeonEntrance;
};

}  // namespace CoreTest
