#pragma once

#include <functional>

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
}

namespace UIs {

// The animated on/off switch of the settings popup, on the switch object itself: its knob
// slides to the right and lights when on, to the left and greys when off.
class UI_SettingToggle : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_Switch)
    IDLE_BIND_ENUM(GameObjects, IMG_Switch)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>,
                                          UIBases::Binds<engine::GameObject, GameObjects>>;

    static constexpr float kKnobX = 47.7f;
    static constexpr float kSlideSeconds = 0.3f;

    // Checked with a settings switch of its own template.
    static engine::ScreenDecl Declaration();

    bool Init() override;

    // Shows the state; each click then flips it, shows it and runs whenToggled. Set again, the
    // switch keeps one click binding.
    void Set(bool isOn, std::function<void()> whenToggled);
    bool IsOn() const { return isOn_; }

private:
    void Show();

    bool isOn_ = false;
    std::function<void()> whenToggled_;
};

}  // namespace UIs
