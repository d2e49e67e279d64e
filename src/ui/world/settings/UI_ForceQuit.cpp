/*
 * Shows a blocking message for one of several reasons and ends it in the way that reason calls
 * for. ShowForceQuit gets the overlay and calls Set, which stores the reason, the text and an
 * optional action; the button then runs CloseGame, which chooses by the stored reason. Saving,
 * restarting and quitting go through the Effects seam.
 */
#include "ui/world/settings/UI_ForceQuit.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace UIs {

using Utils::Extension;

Utils::Seam<IForceQuitEffects>& UI_ForceQuit::Effects() {
    static Utils::Seam<IForceQuitEffects> seam("UIs::UI_ForceQuit::Effects");
    return seam;
}

engine::ScreenDecl UI_ForceQuit::Declaration() {
    return UIBases::DeclareScreen<UI_ForceQuit>(Managers::Base::UIManager::kSceneFolder);
}

// Both network reasons leave the switch and share the last text, which also serves a value outside
// the enum.
int UI_ForceQuit::TextId(QuitType reason) {
    switch (reason) {
        case QuitType::DataConflict: return 210196;
        case QuitType::Maintenance: return 210284;
        case QuitType::MultiLogin: return 210285;
        case QuitType::LoginNetwork:
        case QuitType::Network: break;
    }
    return 210271;
}

bool UI_ForceQuit::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    Extension::BindEvent(Get<engine::GameObject>(GameObjects::B_Yes), Functions::TrueCondition,
                         [this](auto&) { CloseGame(); });
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    return true;
}

void UI_ForceQuit::Set(QuitType quitReason) {
    // Set needs the bound text below, so it makes sure that Init has been called first.
    Init();
    // Drops an action left from an earlier use of this overlay, so it cannot run for the new
    // reason.
    toDo_ = nullptr;
    quitReason_ = quitReason;
    Get<engine::ui::Text>(Texts::T_Quit)->text = Utils::LocalString::Get(TextId(quitReason));
    if (quitReason == QuitType::Maintenance || quitReason == QuitType::MultiLogin) engine::Time::SetTimeScale(0);
}

void UI_ForceQuit::Set(QuitType quitReason, ToDo toDo) {
    Set(quitReason);
    toDo_ = std::move(toDo);
}

void UI_ForceQuit::CloseGame() {
    switch (quitReason_) {
        // These cases return without closing the overlay, so it keeps blocking play while the game
        // restarts or quits. The network cases go on to close it.
        case QuitType::DataConflict: Effects().Call(&IForceQuitEffects::SaveAndRestart); return;
        case QuitType::Maintenance:
        case QuitType::MultiLogin: Effects().Call(&IForceQuitEffects::Exit); return;
        case QuitType::Network: {
            // Taken first, so that it runs once however often the button is tapped.
            const ToDo toDo = std::exchange(toDo_, nullptr);
            // Without an action, or on a second tap, nothing runs here and the overlay is just
            // closed.
            if (toDo) Effects().Call(&IForceQuitEffects::DoWithTime, toDo);
            break;
        }
        case QuitType::LoginNetwork: break;
    }
    if (Managers::Base::UIManager* ui = Managers::Manager::UI()) ui->CloseSingleUI(this);
}

UI_ForceQuit* ShowForceQuit(UI_ForceQuit::QuitType reason, UI_ForceQuit::ToDo toDo) {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    UI_ForceQuit* overlay = ui ? ui->ShowSingleUI<UI_ForceQuit>() : nullptr;
    if (!overlay) {
        engine::Log::Error("UI_ForceQuit: the overlay cannot be shown for reason ", static_cast<int>(reason));
        return nullptr;
    }
    overlay->Set(reason, std::move(toDo));
    return overlay;
}

}  // namespace UIs
