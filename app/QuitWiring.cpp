#include "QuitWiring.h"

#include <utility>

#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Game {

HubQuit::HubQuit(std::function<void()> saveOnExit) : saveOnExit_(std::move(saveOnExit)) {}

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
    if (saveOnExit_) saveOnExit_();
    engine::Engine::Current().Quit();
}

}  // namespace Game
