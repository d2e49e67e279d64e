/*
 * Carries a result overlay from its show clip to its release. SetUpOverlay starts the clip, whose
 * event turns touch-close on; a touch then runs the bound callback, and FadeAndClose fades the
 * layer out and hands it to the UI manager. The closing flag lets one fade run per showing, and
 * OnEnable clears it for the next.
 */
#include "ui/hud/notices/ResultOverlay.h"

#include <utility>

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/Enums.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "field/FieldManager.h"

namespace UIs {

void ResultOverlay::SetUpOverlay(int sortingOrder) {
    // The static initialiser registers the event once, on the first set-up, and ahead of the clip
    // that needs it.
    static const bool registered = [] {
        engine::AnimationEvents::Register("EnableTouchClose", &ResultOverlay::EnableTouchClose);
        return true;
    }();
    static_cast<void>(registered);
    group_ = gameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(sortingOrder);
    PlayShowClip(gameObject());
}

void ResultOverlay::OnEnable() {
    UI_Scene::OnEnable();
    closing_ = false;
}

void ResultOverlay::OnDestroy() {
    // The fade's callbacks use this layer and its canvas group, so the tween must not outlive
    // them. The engine itself may already be gone here.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().Kill(fade_);
    UI_Scene::OnDestroy();
}

void ResultOverlay::BindTouchClose(engine::GameObject* image, std::function<void()> whenTouched) {
    if (!image) return;
    Utils::Extension::BindEvent(
        image, [this] { return touchClose_; }, [whenTouched = std::move(whenTouched)](auto&) { whenTouched(); },
        Utils::UIEffectType::None, false);
}

void ResultOverlay::FadeAndClose(std::function<void()> closed) {
    if (closing_) return;
    closing_ = true;
    touchClose_ = false;
    Managers::Base::UIManager::PlayCloseSound();
    engine::ui::CanvasGroup* group = group_;
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    fade_ = tweens.To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0, kFadeSeconds)
                .SetTarget(this)
                .OnComplete([this, group, closed = std::move(closed)] {
                    // Alpha returns to 1 before the release, or an overlay shown again would start
                    // invisible.
                    group->alpha = 1;
                    if (auto* ui = Managers::Manager::UI()) ui->CloseSingleUI(this);
                    if (closed) closed();
                });
}

void ResultOverlay::PlaySound(Managers::Base::SFXType sound) {
    if (auto* sounds = Managers::Manager::Sound()) sounds->PlaySFX(sound);
}

void ResultOverlay::RestartParticle(engine::ParticleSystem* particle) {
    if (particle) particle->Restart(true);
}

void PlayShowClip(engine::GameObject& overlay) {
    auto* animator = overlay.GetOrAddComponent<engine::Animator>();
    // The default state serves later showings; the Play call serves this one.
    animator->defaultState = ResultOverlay::kShowClip;
    animator->Play(ResultOverlay::kShowClip);
}

void StartNextRunOn(Data::FieldType field, bool checkBoss) {
    Managers::Game::FieldManager* battle = Managers::Manager::Field();
    if (!battle || battle->CurField() != field || !battle->IsGameOver() || battle->IsRestartPending()) return;
    battle->SpawnGame(false, checkBoss, true);
}

}  // namespace UIs
