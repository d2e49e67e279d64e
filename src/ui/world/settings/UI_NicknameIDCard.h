#pragma once

#include "core/UI_Scene.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The naming card: the new name on the hero's card over everything; at the end of its clip it
// closes and the opening story goes on with the nickname-done lines.
class UI_NicknameIDCard : public UIBases::UI_Scene {
public:
    static constexpr int kSortingOrder = 100;
    static constexpr int kNicknameDoneStart = 2006;
    static constexpr int kNicknameDoneEnd = 2008;

    IDLE_BIND_ENUM(Texts, T_Nickname)
    IDLE_BIND_ENUM(Objects, SafeArea)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    void WhenAnimationDone();
};

}  // namespace UIs
