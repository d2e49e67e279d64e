#pragma once

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The account popup of the settings: its buttons open the deletion and the log-out panels, which
// lie inside it, hidden until then.
class UI_AccountSetting : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(GameObjects, B_ShowDeleteAccount, B_ShowLogout, B_Close, UI_DeleteAccount, UI_Logout)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

private:
    void ShowPanel(GameObjects panel);
};

// Opens the account popup: what the settings screen calls from its account button.
UI_AccountSetting* ShowAccountSetting();

}  // namespace UIs
