/*
 * Handles the account popup's deletion panel: a touch on the backdrop hides it, and B_Delete
 * compares the typed nickname before asking for the deletion.
 */
#include "ui/hud/login/UI_DeleteAccount.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "rules/SettingController.h"
#include "services/ZorvikManager.h"
#include "ui/hud/login/UI_AccountSetting.h"
#include "ui/hud/notices/UI_Toast.h"

namespace UIs {

using Utils::Extension;
using Utils::UIEffectType;

engine::ScreenDecl UI_DeleteAccount::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_DeleteAccount>(Managers::Base::UIManager::kPopupFolder);
    // The panel has no template of its own; it is an object inside the account popup's template,
    // so the path is taken from there and stays in step with it.
    decl.templatePath = UI_AccountSetting::Declaration().templatePath;
    decl.objectPath = "UI_DeleteAccount";
    return decl;
}

bool UI_DeleteAccount::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::IMG_Dimmed), Functions::TrueCondition,
        [this](auto&) { gameObject().SetActive(false); }, UIEffectType::None);
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Delete), Functions::TrueCondition, [this](auto&) { TryDeleteAccount(); },
        UIEffectType::None);
    return true;
}

void UI_DeleteAccount::TryDeleteAccount() {
    // Makes sure the input field is bound even if this is the first call on the panel.
    Init();
    const auto* typed = Get<engine::ui::InputField>(InputFields::InputField_Nickname);
    // A missing input field counts as a wrong nickname, so it ends in the toast and never in a
    // deletion.
    if (typed && typed->text() == Controller::SettingController::Nickname) {
        Managers::ZorvikManager::DeleteAccount();
    } else {
        ShowToast(kWrongNicknameText);
    }
}

}  // namespace UIs
