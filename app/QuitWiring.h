#pragma once

#include <functional>

#include "core/ScreenHooks.h"
#include "ui/world/settings/UI_ForceQuit.h"
#include "ui/world/settings/UI_Quit.h"

namespace Game {

// The back key's quit confirmation on the hub's popup stack, and the end of the game its yes
// asks for: the given local save, then the engine stops. The blocking overlay's effects too; the
// desktop game cannot start itself again, so a restart saves and ends it, with a line.
class HubQuit final : public Managers::Base::IQuitPopup, public UIs::IGameExit, public UIs::IForceQuitEffects {
public:
    explicit HubQuit(std::function<void()> saveOnExit);

    bool IsQuit(const UIBases::UI_Popup& popup) const override;
    void Show() override;
    void SaveAndExit() override;
    void SaveAndRestart() override;
    void Exit() override;
    void DoWithTime(const std::function<void(platform::DateTime)>& toDo) override;

private:
    std::function<void()> saveOnExit_;
};

}  // namespace Game
