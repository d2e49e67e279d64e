/*
 * Asks a yes or no question, or shows a notice with one button, and runs a stored action when the
 * player confirms. ShowGuildPopup opens the popup and passes its arguments to Set; both confirm
 * buttons then lead to DoAction, while no and the dimmed background only close. DoAction moves the
 * action out of the popup, so one Set gives at most one run.
 */
#include "ui/world/guild/UI_GuildPopup.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace UIs {

using Utils::Extension;
using Utils::UIEffectType;

engine::ScreenDecl UI_GuildPopup::Declaration() {
    return UIBases::DeclareScreen<UI_GuildPopup>(Managers::Base::UIManager::kPopupFolder);
}

bool UI_GuildPopup::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    for (Objects confirm : {Objects::B_Enter, Objects::B_Yes}) {
        Extension::BindEvent(
            Get<engine::GameObject>(confirm), Functions::TrueCondition, [this](auto&) { DoAction(); },
            UIEffectType::None, true);
    }
    // Cancelling leaves yesAction_ where it is; the next Set replaces it, even with an empty one.
    for (Objects cancel : {Objects::B_No, Objects::IMG_Dimmed}) {
        Extension::BindEvent(
            Get<engine::GameObject>(cancel), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
            UIEffectType::None, false);
    }
    ShowButtons();
    return true;
}

void UI_GuildPopup::Set(int message, bool popType, std::function<void()> action) {
    // Stored before Init, because the first Init already calls ShowButtons and reads it.
    popTypeOk = popType;
    Init();
    // Init sets the buttons only the first time.
    ShowButtons();
    yesAction_ = std::move(action);
    if (auto* text = Get<engine::ui::Text>(Texts::T_Message)) text->text = Utils::LocalString::Get(message);
}

void UI_GuildPopup::ShowButtons() {
    if (auto* enter = Get<engine::GameObject>(Objects::B_Enter)) enter->SetActive(popTypeOk);
    if (auto* yes = Get<engine::GameObject>(Objects::B_Yes)) yes->SetActive(!popTypeOk);
    if (auto* no = Get<engine::GameObject>(Objects::B_No)) no->SetActive(!popTypeOk);
}

void UI_GuildPopup::DoAction() {
    // The close releases the popup; the action is what the page asked for, not the popup's.
    const std::function<void()> action = std::move(yesAction_);
    ClosePopupUI();
    // The action is optional: ShowGuildPopup defaults to an empty one, which makes confirming a
    // plain close.
    if (action) action();
}

UI_GuildPopup* ShowGuildPopup(int message, bool popTypeOk, std::function<void()> action) {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    UI_GuildPopup* popup = ui ? ui->ShowPopupUI<UI_GuildPopup>() : nullptr;
    // Without a popup the action is dropped and never runs, and the caller learns of it by the
    // null result.
    if (popup) popup->Set(message, popTypeOk, std::move(action));
    return popup;
}

}  // namespace UIs
