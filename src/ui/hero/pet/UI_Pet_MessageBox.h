#pragma once

#include <functional>
#include <string>

#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/UI_PetPanel.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The pet popup's own confirmation: a message, a confirm button that runs an action, and a cancel
// button; what follows every close runs either way.
class UI_Pet_MessageBox : public UI_PetPanel {
public:
    static constexpr int kOrderAbove = 2;
    static constexpr const char* kObjectPath = "Panel/UI_MessageBox";

    IDLE_BIND_ENUM(Texts, T_Message)
    IDLE_BIND_ENUM(GameObjects, B_Synthetic, B_Cancel, IMG_MessageCover)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    UI_Pet_MessageBox() : UI_PetPanel(kOrderAbove) {}

    void Set(const std::string& text, std::function<void()> action, std::function<void()> afterClose);

protected:
    void SetUp() override;
};

}  // namespace UIs
