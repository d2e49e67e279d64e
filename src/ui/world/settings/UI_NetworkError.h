#pragma once

#include "core/UI_Scene.h"
#include "engine/Tween.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
}

namespace UIs {

// The network indicator: its image pulses while it shows; touches pass through to the screens below.
class UI_NetworkError : public UIBases::UI_Scene {
public:
    using Bindings = UIBases::BindingList<>;

    static constexpr float kFadedAlpha = 0.157f;
    static constexpr float kFadeSeconds = 0.7f;

    static engine::ScreenDecl Declaration();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool NeedRaycast() override { return false; }

private:
    engine::ui::Image* img_ = nullptr;
    float shownAlpha_ = 1;
    engine::TweenId pulse_;
};

}  // namespace UIs
