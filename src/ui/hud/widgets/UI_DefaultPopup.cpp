/*
 * Confirms a choice before running it: Init wires the buttons, Set stores the message and the
 * pending action, and DoAction carries out a yes. The action lives in yesAction_ until the popup
 * closes, so each showing needs its own Set.
 */
#include "ui/hud/widgets/UI_DefaultPopup.h"

#include <stdexcept>
#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "engine/ui/Text.h"

namespace UIs {

using Utils::Extension;
using Utils::UIEffectType;

engine::ScreenDecl UI_DefaultPopup::Declaration() {
    return UIBases::DeclareScreen<UI_DefaultPopup>(Managers::Base::UIManager::kPopupFolder, true);
}

bool UI_DefaultPopup::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Yes), Functions::TrueCondition, [this](auto&) { DoAction(); },
        UIEffectType::None);
    for (GameObjects closing : {GameObjects::B_No, GameObjects::IMG_Dimmed}) {
        Extension::BindEvent(
            Get<engine::GameObject>(closing), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
            UIEffectType::None, false);
    }
    return true;
}

void UI_DefaultPopup::WhenPopupClosed() { yesAction_ = nullptr; }

void UI_DefaultPopup::Set(int textId, std::function<void()> yesAction) {
    // Checked before anything changes, so a rejected call leaves the message and the stored action
    // as they were.
    if (!yesAction) throw std::invalid_argument("UI_DefaultPopup needs a yes action");
    // The text lookup below needs the bindings that Init makes.
    Init();
    yesAction_ = std::move(yesAction);
    Get<engine::ui::Text>(Texts::T_Message)->text = Utils::LocalString::Get(textId);
}

void UI_DefaultPopup::DoAction() {
    // The close lets go of the action; it runs from here once the popup has left the stack.
    const std::function<void()> action = yesAction_;
    ClosePopupUI();
    // Empty when yes is pressed with no action stored; the popup then just closes.
    if (action) action();
}

}  // namespace UIs
