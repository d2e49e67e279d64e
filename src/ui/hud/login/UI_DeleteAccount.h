#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class InputField;
}

namespace UIs {

// The account popup's deletion panel: the account goes only when the player types the nickname
// exactly; anything else shows a toast. It hides itself from its backdrop.
class UI_DeleteAccount : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(GameObjects, IMG_Dimmed, B_Delete)
    IDLE_BIND_ENUM(InputFields, InputField_Nickname)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ui::InputField, InputFields>>;

    static constexpr int kWrongNicknameText = 200044;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    // Exact, case-sensitive and untrimmed: the typed text against the player's nickname.
    void TryDeleteAccount();
};

}  // namespace UIs
