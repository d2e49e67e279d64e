/*
 * Binds the three touch targets of the log-out confirmation. The backdrop and the cancel button
 * only hide the object, so it can be shown again, while the log-out button passes the request to
 * whatever is installed in the seam.
 */
#include "ui/hud/login/UI_Logout.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "engine/GameObject.h"
#include "ui/hud/login/UI_AccountSetting.h"

namespace UIs {

using Utils::Extension;
using Utils::UIEffectType;

Utils::Seam<ILogout>& UI_Logout::Backend() {
    static Utils::Seam<ILogout> seam("UIs::UI_Logout::Backend");
    return seam;
}

engine::ScreenDecl UI_Logout::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Logout>(Managers::Base::UIManager::kPopupFolder);
    // The confirmation is an object inside the account popup's template, so the path is taken from
    // that popup's declaration and the two cannot drift apart.
    decl.templatePath = UI_AccountSetting::Declaration().templatePath;
    decl.objectPath = "UI_Logout";
    return decl;
}

bool UI_Logout::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    for (GameObjects hiding : {GameObjects::IMG_Dimmed, GameObjects::B_Cancel}) {
        Extension::BindEvent(
            Get<engine::GameObject>(hiding), Functions::TrueCondition, [this](auto&) { gameObject().SetActive(false); },
            UIEffectType::None);
    }
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Logout), Functions::TrueCondition, [this](auto&) { TryLogout(); },
        UIEffectType::None);
    return true;
}

void UI_Logout::TryLogout() { Backend().Call(&ILogout::Logout); }

}  // namespace UIs
