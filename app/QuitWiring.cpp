/*
 * Puts the quit popup on the hub's popup stack and ends the game on request. Both save paths run
 * the stored save and then stop the engine, while Exit stops it without saving.
 */
#include "QuitWiring.h"

#include <utility>

#include "core/Manager.h"
#include "core/ServerClock.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Game {

HubQuit::HubQuit(std::function<void()> saveOnExit) : saveOnExit_(std::move(saveOnExit)) {}

// The pointer form of the cast gives null for another popup type instead of throwing.
bool HubQuit::IsQuit(const UIBases::UI_Popup& popup) const { return dynamic_cast<const UIs::UI_Quit*>(&popup); }

void HubQuit::Show() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    if (!ui) {
        engine::Log::Warning("HubQuit: no popup stack to show UI_Quit on");
        return;
    }
    ui->ShowPopupUI<UIs::UI_Quit>();
}

void HubQuit::SaveAndExit() {
    // An empty save is allowed and skipped, since calling an empty std::function throws. The save
    // comes before the engine is told to stop.
    if (saveOnExit_) saveOnExit_();
    Exit();
}

void HubQuit::SaveAndRestart() {
    engine::Log::Info("HubQuit: the game cannot start itself again; it saves and ends");
    SaveAndExit();
}

void HubQuit::Exit() { engine::Engine::Current().Quit(); }

void HubQuit::DoWithTime(const std::function<void(platform::DateTime)>& toDo) {
    if (toDo) toDo(ServerClock::Now());
}

}  // namespace Game
