#pragma once

#include <functional>

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One player slot of the business page: a tap puts the player's own picture and nickname in it.
class UI_BusinessPlayer_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Objects, IMG_BusinessEnterBG)
    IDLE_BIND_ENUM(Images, IMG_BusinessProfile)
    IDLE_BIND_ENUM(Texts, T_BusinessLabel)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>>;

    // Declared at the first slot of the business page's template.
    static engine::ScreenDecl Declaration();

    bool Init() override;
    void InitSetting();
    void OnEnter();

    // Set by the business page: counts the entry.
    std::function<void()> listenerEnter;
};

}  // namespace UIs
