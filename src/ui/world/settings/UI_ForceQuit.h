#pragma once

#include <functional>

#include "core/Seam.h"
#include "core/UI_Scene.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// What the blocking overlay's button can do to the running game.
class IForceQuitEffects {
public:
    virtual ~IForceQuitEffects() = default;
    // A local save with reason EXIT, then a fresh start of the application.
    virtual void SaveAndRestart() = 0;
    // The application quits at once, without a save.
    virtual void Exit() = 0;
    // Runs toDo with the current server time.
    virtual void DoWithTime(const std::function<void(platform::DateTime)>& toDo) = 0;

protected:
    IForceQuitEffects() = default;
    IForceQuitEffects(const IForceQuitEffects&) = default;
    IForceQuitEffects& operator=(const IForceQuitEffects&) = default;
};

// The overlay that stops play above every popup, with the reason's message and one button.
class UI_ForceQuit : public UIBases::UI_Scene {
public:
    enum class QuitType { DataConflict = 0, LoginNetwork = 1, Maintenance = 2, MultiLogin = 3, Network = 4 };
    using ToDo = std::function<void(platform::DateTime)>;

    IDLE_BIND_ENUM(GameObjects, B_Yes)
    IDLE_BIND_ENUM(Texts, T_Quit)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>>;

    static constexpr int kSortingOrder = 210;

    static Utils::Seam<IForceQuitEffects>& Effects();
    static engine::ScreenDecl Declaration();
    static int TextId(QuitType reason);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    // Maintenance and MultiLogin stop the game's clock until it quits.
    void Set(QuitType quitReason);
    void Set(QuitType quitReason, ToDo toDo);
    void CloseGame();
    QuitType Reason() const { return quitReason_; }

private:
    QuitType quitReason_ = QuitType::DataConflict;
    ToDo toDo_;
};

// Shows the blocking overlay as a single overlay, for the callers that stop play.
UI_ForceQuit* ShowForceQuit(UI_ForceQuit::QuitType reason, UI_ForceQuit::ToDo toDo = {});

}  // namespace UIs
