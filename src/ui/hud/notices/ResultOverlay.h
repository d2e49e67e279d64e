#pragma once

#include <functional>
#include <memory>

#include "core/DefineTypes.h"
#include "core/SoundTypes.h"
#include "core/UI_Scene.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
}

namespace UIs {

// What the result overlays share: a single overlay driven by its "Show" clip, whose events call
// the overlay's hooks by name; a touch-close image that ignores touches until EnableTouchClose;
// and the 0.3 s fade that ends in the overlay's release with its alpha back at 1.
class ResultOverlay : public UIBases::UI_Scene {
public:
    static constexpr const char* kShowClip = "Show";
    static constexpr float kFadeSeconds = 0.3f;

    void EnableTouchClose() { touchClose_ = true; }
    bool IsTouchCloseOn() const { return touchClose_; }
    // The overlay is fading out to its release.
    bool IsClosing() const { return closing_; }

    void OnEnable() override;
    void OnDestroy() override;

protected:
    // The canvas order and the show clip; call after UI_Scene::Init.
    void SetUpOverlay(int sortingOrder);
    // A touch on image runs WhenTouched once touch-close is on (no press effect, no sound).
    void BindTouchClose(engine::GameObject* image, std::function<void()> whenTouched);
    void DisableTouchClose() { touchClose_ = false; }
    // Plays the close sound, fades to alpha 0, restores alpha 1, releases the overlay, then runs
    // closed. A second call while fading does nothing: the overlay closes once.
    void FadeAndClose(std::function<void()> closed);
    static void PlaySound(Managers::Base::SFXType sound);
    // From time 0 with its children.
    static void RestartParticle(engine::ParticleSystem* particle);

private:
    engine::ui::CanvasGroup* group_ = nullptr;
    engine::TweenId fade_;
    bool touchClose_ = false;
    bool closing_ = false;
};

// Plays the overlay's "Show" clip now and from its start at every later showing.
void PlayShowClip(engine::GameObject& overlay);

// The battle field starts the next run on its current field when it is that field, no run is going
// and none is due (a stage move while an overlay shows starts its own run).
void StartNextRunOn(Data::FieldType field, bool checkBoss);

}  // namespace UIs
