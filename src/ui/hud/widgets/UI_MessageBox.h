#pragma once

#include <functional>
#include <string>

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// A ready message with an OK button. OK closes the box and then runs the action, so a popup the
// action opens stays open; the other buttons only close it. The action lasts while the box is
// open: a box shown again starts with none.
class UI_MessageBox : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(GameObjects, B_No, B_Yes, CoverImage)
    IDLE_BIND_ENUM(Texts, YesText, T_Message)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;

    // The message shows as given; a missing action keeps the one set earlier while the box is open.
    void Set(const std::string& message, std::function<void()> okAction = nullptr);

private:
    void Ok();

    std::function<void()> okAction_;
};

}  // namespace UIs
