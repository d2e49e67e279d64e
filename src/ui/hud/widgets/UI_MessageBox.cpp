/*
 * Shows a ready-made message and runs an optional action on OK. Init wires the buttons, Set fills
 * in the text and okAction_, and Ok or a closing button ends the showing.
 */
#include "ui/hud/widgets/UI_MessageBox.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "engine/ui/Text.h"

namespace UIs {

using Utils::Extension;
using Utils::UIEffectType;

engine::ScreenDecl UI_MessageBox::Declaration() {
    return UIBases::DeclareScreen<UI_MessageBox>(Managers::Base::UIManager::kPopupFolder, true);
}

bool UI_MessageBox::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Yes), Functions::TrueCondition, [this](auto&) { Ok(); },
        UIEffectType::None);
    for (GameObjects closing : {GameObjects::B_No, GameObjects::CoverImage}) {
        Extension::BindEvent(
            Get<engine::GameObject>(closing), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
            UIEffectType::None);
    }
    return true;
}

// This drops the stored action on closing, which is why Ok copies it beforehand.
void UI_MessageBox::WhenPopupClosed() { okAction_ = nullptr; }

void UI_MessageBox::Set(const std::string& message, std::function<void()> okAction) {
    Init();
    Get<engine::ui::Text>(Texts::T_Message)->text = message;
    // Calling Set with text alone changes the message and leaves a pending action in place.
    if (okAction) okAction_ = std::move(okAction);
}

void UI_MessageBox::Ok() {
    // Closed first: the box itself leaves the stack, never a popup the action opens.
    const std::function<void()> action = okAction_;
    ClosePopupUI();
    // Without an action the box is a plain notice and OK just closes it.
    if (action) action();
}

}  // namespace UIs
