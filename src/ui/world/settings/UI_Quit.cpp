/*
 * Asks for confirmation before the game ends. Two controls share one closing handler, while yes
 * goes through CloseGame to whatever implements the Exit seam, so this popup neither saves nor
 * quits by itself.
 */
#include "ui/world/settings/UI_Quit.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "engine/GameObject.h"

namespace UIs {

using Utils::Extension;
using Utils::UIEffectType;

Utils::Seam<IGameExit>& UI_Quit::Exit() {
    // A function-local static is built at the first call and shared by all later ones.
    static Utils::Seam<IGameExit> seam("UIs::UI_Quit::Exit");
    return seam;
}

engine::ScreenDecl UI_Quit::Declaration() {
    return UIBases::DeclareScreen<UI_Quit>(Managers::Base::UIManager::kPopupFolder);
}

bool UI_Quit::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    for (GameObjects closing : {GameObjects::IMG_Dimmed, GameObjects::B_No}) {
        Extension::BindEvent(
            Get<engine::GameObject>(closing), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
            UIEffectType::None, false);
    }
    Extension::BindEvent(Get<engine::GameObject>(GameObjects::B_Yes), Functions::TrueCondition,
                         [this](auto&) { CloseGame(); });
    return true;
}

void UI_Quit::CloseGame() { Exit().Call(&IGameExit::SaveAndExit); }

}  // namespace UIs
