/*
 * Keeps an on/off state, draws it and reports clicks to the owner. Set stores the state and
 * callback and binds the click; both Set and the click go through Show, which derives the look and
 * the knob's target from isOn_.
 */
#include "ui/hud/widgets/UI_SettingToggle.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TransformTweens.h"
#include "engine/ui/Image.h"

namespace UIs {

engine::ScreenDecl UI_SettingToggle::Declaration() {
    return UIBases::DeclareScreen<UI_SettingToggle>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_SettingToggle::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_SettingToggle::Set(bool isOn, std::function<void()> whenToggled) {
    Init();
    isOn_ = isOn;
    whenToggled_ = std::move(whenToggled);
    Show();
    // Without this, each further Set would add a click binding, and two bindings would flip the
    // state twice per click.
    Utils::Extension::UnbindEvent(&gameObject());
    Utils::Extension::BindEvent(&gameObject(), Functions::TrueCondition, [this](auto&) {
        isOn_ = !isOn_;
        Show();
        // Runs after the flip, so the owner reads the new state from IsOn().
        if (whenToggled_) whenToggled_();
    });
}

void UI_SettingToggle::Show() {
    if (auto* knob = Get<engine::ui::Image>(Images::IMG_Switch)) knob->material = Define::GetUIMaterial(!isOn_);
    if (auto* body = gameObject().GetComponent<engine::ui::Image>()) {
        body->color = isOn_ ? Define::ColorFFED8D : Define::Color5E5E5E;
    }
    engine::GameObject* knob = Get<engine::GameObject>(GameObjects::IMG_Switch);
    if (!knob) return;
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // Quick clicks can arrive during a slide; the old tween must end or it would keep pulling the
    // knob the other way.
    tweens.KillTarget(knob);
    // Only x changes, to 47.7 when on and -47.7 when off; y and z keep their current values.
    engine::Vector3 to = knob->transform().localPosition;
    to.x = isOn_ ? kKnobX : -kKnobX;
    engine::TransformTweens::MoveTo(tweens, *knob, to, kSlideSeconds);
}

}  // namespace UIs
