#pragma once

#include <functional>

#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
}

namespace UIs {

// The account popup's local save; saved runs only once the records are written.
class IAccountSave {
public:
    virtual ~IAccountSave() = default;
    virtual void SaveLocal(std::function<void()> saved) = 0;

protected:
    IAccountSave() = default;
    IAccountSave(const IAccountSave&) = default;
    IAccountSave& operator=(const IAccountSave&) = default;
};

// The account popup: which sign-in providers the account is linked with, a local save with a
// wait of its own, and the log-out and deletion panels, which lie inside it, hidden until opened.
class UI_AccountSetting : public UIBases::UI_Popup {
public:
    static constexpr int kSaveWaitSeconds = 10;
    static constexpr int kSavedText = 200004;

    // The panels lie inactive in the template until opened, so they are read by path: bound, their
    // own IMG_Dimmed and B_Logout would stand beside the popup's.
    static constexpr const char* kDeletePanel = "UI_DeleteAccount";
    static constexpr const char* kLogoutPanel = "UI_Logout";

    IDLE_BIND_ENUM(GameObjects, B_SignInWithGoogle, B_SignInWithZorvik, B_SignInWithApple, IMG_CompleteLoginGoogle,
                   IMG_CompleteLoginZorvik, IMG_CompleteLoginApple, T_Guest, B_Logout, IMG_Dimmed, B_DeleteAccount)
    IDLE_BIND_ENUM(Images, B_Save)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ui::Image, Images>>;

    static Utils::Seam<IAccountSave>& Saves();
    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void OnEnable() override;
    void WhenPopupClosed() override {}

    // The provider objects from the settings row's sign-in flags.
    void SetLogin();
    void SetSaveBlock();
    void SaveData();
    bool CanSave() const { return saveWaitTime_ == 0; }
    int SaveWaitTime() const { return saveWaitTime_; }
    void OpenLogoutPopup();
    void OpenDeleteAccountPopup();
    engine::GameObject* Panel(const char* path) { return gameObject().FindChild(path); }

private:
    // Whole seconds on game time; ends with the popup's object.
    engine::Routine SaveWaitRoutine();

    int saveWaitTime_ = 0;
};

// Opens the account popup: what the settings popup calls from its account button.
UI_AccountSetting* ShowAccountSetting();

}  // namespace UIs
