#pragma once

#include <functional>

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The yes/no confirmation whose message is a text id. Yes closes the popup first and then runs
// the action, so a popup the action opens lands on top; no and the backdrop only close it.
class UI_DefaultPopup : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(GameObjects, B_Yes, B_No, IMG_Dimmed)
    IDLE_BIND_ENUM(Texts, T_Message)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;

    // yesAction is required (std::invalid_argument otherwise).
    void Set(int textId, std::function<void()> yesAction);

private:
    void DoAction();

    std::function<void()> yesAction_;
};

}  // namespace UIs
