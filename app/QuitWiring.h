#pragma once

#include <functional>

#include "core/ScreenHooks.h"
#include "ui/world/settings/UI_Quit.h"

namespace Game {

// The back key's quit confirmation on the hub's popup stack, and the end of the game its yes
// asks for: the given local save, then the engine stops.
class HubQuit final : public Managers::Base::IQuitPopup, public UIs::IGameExit {
public:
    explicit HubQuit(std::function<void()> saveOnExit);

    bool IsQuit(const UIBases::UI_Popup& popup) const override;
    void Show() override;
    void SaveAndExit() override;

private:
    std::function<void()> saveOnExit_;
};

}  // namespace Game
