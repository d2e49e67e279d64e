#pragma once

#include "core/Seam.h"
#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The backend connection's log-out: on success the login screen, or the end of the game when
// there is none (as in the field); on failure its error toast.
class ILogout {
public:
    virtual ~ILogout() = default;
    virtual void Logout() = 0;
};

// The account popup's log-out confirmation; it hides itself from its backdrop and its cancel.
class UI_Logout : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(GameObjects, IMG_Dimmed, B_Cancel, B_Logout)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>>;

    static Utils::Seam<ILogout>& Backend();
    static engine::ScreenDecl Declaration();

    bool Init() override;
    void TryLogout();
};

}  // namespace UIs
