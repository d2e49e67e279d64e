/*
 * Fades the indicator's image back and forth between its own alpha and kFadedAlpha for as long as
 * the object is enabled. Awake finds the image, and each enable starts a fresh endless tween that
 * the next disable kills.
 */
#include "ui/world/settings/UI_NetworkError.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace UIs {

engine::ScreenDecl UI_NetworkError::Declaration() {
    return UIBases::DeclareScreen<UI_NetworkError>(Managers::Base::UIManager::kSceneFolder);
}

void UI_NetworkError::Awake() {
    img_ = gameObject().GetComponentInChildren<engine::ui::Image>(true);
    // Read before the first pulse starts, since later the alpha may be a half-faded value.
    if (img_) shownAlpha_ = img_->color.a;
    UI_Scene::Awake();
    Init();
}

void UI_NetworkError::OnEnable() {
    if (!img_) return;
    engine::ui::Image* img = img_;
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    tweens.Kill(pulse_);
    // A pulse stopped halfway by a hide starts again from the full image.
    img->color.a = shownAlpha_;
    pulse_ = tweens.To([img] { return img->color.a; }, [img](float a) { img->color.a = a; }, kFadedAlpha, kFadeSeconds)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(this);
}

void UI_NetworkError::OnDisable() {
    // At shutdown the engine may already be gone when this runs.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().Kill(pulse_);
}

}  // namespace UIs
