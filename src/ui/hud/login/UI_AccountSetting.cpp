#include "ui/hud/login/UI_AccountSetting.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "engine/GameObject.h"
#include "ui/hud/login/UI_DeleteAccount.h"
#include "ui/hud/login/UI_Logout.h"

namespace UIs {

using Utils::Extension;
using Utils::UIEffectType;

engine::ScreenDecl UI_AccountSetting::Declaration() {
    return UIBases::DeclareScreen<UI_AccountSetting>(Managers::Base::UIManager::kPopupFolder);
}

bool UI_AccountSetting::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Get<engine::GameObject>(GameObjects::UI_DeleteAccount)->GetOrAddComponent<UIs::UI_DeleteAccount>();
    Get<engine::GameObject>(GameObjects::UI_Logout)->GetOrAddComponent<UIs::UI_Logout>();
    for (GameObjects panel : {GameObjects::UI_DeleteAccount, GameObjects::UI_Logout}) {
        Get<engine::GameObject>(panel)->SetActive(false);
    }
    Extension::BindEvent(Get<engine::GameObject>(GameObjects::B_ShowDeleteAccount), Functions::TrueCondition,
                         [this](auto&) { ShowPanel(GameObjects::UI_DeleteAccount); });
    Extension::BindEvent(Get<engine::GameObject>(GameObjects::B_ShowLogout), Functions::TrueCondition,
                         [this](auto&) { ShowPanel(GameObjects::UI_Logout); });
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Close), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        UIEffectType::None, false);
    return true;
}

void UI_AccountSetting::ShowPanel(GameObjects panel) { Get<engine::GameObject>(panel)->SetActive(true); }

UI_AccountSetting* ShowAccountSetting() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    UI_AccountSetting* popup = ui ? ui->ShowPopupUI<UI_AccountSetting>() : nullptr;
    if (popup) popup->Init();
    return popup;
}

}  // namespace UIs
