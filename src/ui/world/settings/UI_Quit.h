#pragma once

#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The end of the game: a local save with reason EXIT, then the application quits.
class IGameExit {
public:
    virtual ~IGameExit() = default;
    virtual void SaveAndExit() = 0;

protected:
    IGameExit() = default;
    IGameExit(const IGameExit&) = default;
    IGameExit& operator=(const IGameExit&) = default;
};

// The quit confirmation the back key opens on an empty popup stack. The backdrop and no close it;
// yes ends the game.
class UI_Quit : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(GameObjects, IMG_Dimmed, B_No, B_Yes)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>>;

    static Utils::Seam<IGameExit>& Exit();
    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void CloseGame();
};

}  // namespace UIs
