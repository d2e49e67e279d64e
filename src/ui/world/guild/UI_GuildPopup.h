#pragma once

#include <functional>

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The guild screens' question or notice: a text with yes and no, or with a single button.
// Confirming closes it, then runs its action.
class UI_GuildPopup : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(Objects, B_Enter, B_Yes, B_No, IMG_Dimmed)
    IDLE_BIND_ENUM(Texts, T_Message)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>,
                                          UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    // popTypeOk: a notice with B_Enter alone; otherwise a question with B_Yes and B_No.
    void Set(int message, bool popTypeOk, std::function<void()> action);
    void DoAction();

    bool popTypeOk = false;

private:
    void ShowButtons();

    std::function<void()> yesAction_;
};

// The popup shown on the stack and set.
UI_GuildPopup* ShowGuildPopup(int message, bool popTypeOk, std::function<void()> action = {});

}  // namespace UIs
