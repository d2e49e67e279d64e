/*
 * Runs the account popup: it shows the sign-in state, saves locally with a wait between saves, and
 * opens the log-out and deletion panels. Init binds the controls, attaches the two panel
 * components and hides their objects, then draws the first state; each later enable redraws the
 * sign-in part. saveWaitTime_ links the save parts: SaveData sets it, SaveWaitRoutine counts it
 * down, and CanSave and the button's material follow from it.
 */
#include "ui/hud/login/UI_AccountSetting.h"

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rules/SettingController.h"
#include "ui/hud/login/UI_DeleteAccount.h"
#include "ui/hud/login/UI_Logout.h"
#include "ui/hud/notices/UI_Toast.h"

namespace UIs {

using Utils::Extension;
using Utils::UIEffectType;

Utils::Seam<IAccountSave>& UI_AccountSetting::Saves() {
    // Built on the first call and shared by every instance of the popup.
    static Utils::Seam<IAccountSave> seam("UIs::UI_AccountSetting::Saves");
    return seam;
}

engine::ScreenDecl UI_AccountSetting::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AccountSetting>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDeletePanel), engine::Child<engine::GameObject>(kLogoutPanel)};
    return decl;
}

bool UI_AccountSetting::Init() {
    // When the base reports false nothing below runs, so handlers and panel components are not set
    // up on that call.
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Extension::BindEvent(&Get<engine::ui::Image>(Images::B_Save)->gameObject(), Functions::TrueCondition,
                         [this](auto&) { SaveData(); });
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::IMG_Dimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        UIEffectType::None);
    Extension::BindEvent(Get<engine::GameObject>(GameObjects::B_Logout), Functions::TrueCondition,
                         [this](auto&) { OpenLogoutPopup(); });
    Extension::BindEvent(Get<engine::GameObject>(GameObjects::B_DeleteAccount), Functions::TrueCondition,
                         [this](auto&) { OpenDeleteAccountPopup(); });
    // Both panel objects must exist in the template, since the results are used without a null
    // test.
    Panel(kDeletePanel)->GetOrAddComponent<UIs::UI_DeleteAccount>();
    Panel(kLogoutPanel)->GetOrAddComponent<UIs::UI_Logout>();
    for (const char* panel : {kDeletePanel, kLogoutPanel}) Panel(panel)->SetActive(false);
    SetLogin();
    SetSaveBlock();
    return true;
}

void UI_AccountSetting::OnEnable() {
    UI_Popup::OnEnable();
    // Enabling can come before Init has bound the objects that SetLogin reads; Init makes that
    // first call itself.
    if (isInit_) SetLogin();
}

// Each provider shows either its sign-in button or its completed mark. With only IsGoogle set,
// T_Guest is hidden, B_Logout shows, Google has its mark and the other two keep their buttons.
void UI_AccountSetting::SetLogin() {
    const Data::DbUserSetting& settings = Controller::SettingController::Data();
    const auto show = [this](GameObjects object, bool shown) { Get<engine::GameObject>(object)->SetActive(shown); };
    const bool guest = settings.IsGuest.Value();
    const bool google = settings.IsGoogle.Value();
    const bool zorvik = settings.IsZorvik.Value();
    const bool apple = settings.IsApple.Value();
    show(GameObjects::T_Guest, guest);
    show(GameObjects::B_Logout, !guest);
    show(GameObjects::B_SignInWithGoogle, !google);
    show(GameObjects::IMG_CompleteLoginGoogle, google);
    show(GameObjects::B_SignInWithZorvik, !zorvik);
    show(GameObjects::IMG_CompleteLoginZorvik, zorvik);
    show(GameObjects::B_SignInWithApple, !apple);
    show(GameObjects::IMG_CompleteLoginApple, apple);
}

void UI_AccountSetting::SetSaveBlock() {
    Get<engine::ui::Image>(Images::B_Save)->material = Define::GetUIMaterial(!CanSave());
}

void UI_AccountSetting::SaveData() {
    if (!CanSave()) {
        return ShowSaveWaitToast(saveWaitTime_);
    }
    // The wait is set before SetSaveBlock, which reads it through CanSave; in the other order the
    // button would keep its ready look. The wait starts with the request and does not depend on
    // the save reporting back, so a touch three seconds later gets the toast with about 7.
    saveWaitTime_ = kSaveWaitSeconds;
    SetSaveBlock();
    Saves().Call(&IAccountSave::SaveLocal, [] { ShowToast(kSavedText); });
    engine::Engine::Current().scheduler().Start(SaveWaitRoutine(), {}, Life());
}

engine::Routine UI_AccountSetting::SaveWaitRoutine() {
    // Counts 10, 9 and so on to 0, one step per second. The button changes back only after the
    // loop, when CanSave is true again.
    while (saveWaitTime_ > 0) {
        co_await engine::WaitForSeconds(1);
        --saveWaitTime_;
    }
    SetSaveBlock();
}

void UI_AccountSetting::OpenLogoutPopup() { Panel(kLogoutPanel)->SetActive(true); }

void UI_AccountSetting::OpenDeleteAccountPopup() { Panel(kDeletePanel)->SetActive(true); }

UI_AccountSetting* ShowAccountSetting() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    UI_AccountSetting* popup = ui ? ui->ShowPopupUI<UI_AccountSetting>() : nullptr;
    // Init is called here so that the popup is bound by the time the caller gets it. The result is
    // null without a UI manager or when no popup came up.
    if (popup) popup->Init();
    return popup;
}

}  // namespace UIs
