/*
 * Turns the start of a touch into one pooled particle under the finger. Awake caches the camera of
 * its own object and joins the update manager's list, OnUpdate spawns while it is on that list,
 * and OnDestroy leaves it.
 */
#include "field/TouchEffects.h"

#include "core/Manager.h"
#include "core/ParticleStopActionHandler.h"
#include "core/ResourceManager.h"
#include "core/UpdateManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"

namespace Fight {

void TouchEffects::Awake() {
    engine::Engine::Current().world().DontDestroyOnLoad(&gameObject());
    camera_ = GetComponent<engine::Camera>();
    if (auto* updates = Managers::Manager::Updates()) updates->Add(this);
}

void TouchEffects::OnDestroy() {
    // At shutdown the managers may already be gone, so this asks before reaching for one.
    if (!Managers::Manager::Exists()) return;
    if (auto* updates = Managers::Manager::Updates()) updates->Remove(this);
}

void TouchEffects::OnUpdate() {
    using engine::ui::Input;
    if (!camera_ || Input::touchCount() < 1) return;
    const engine::ui::Touch touch = Input::GetTouch(0);
    // Only the frame in which the finger lands counts; holding or dragging it spawns nothing more.
    if (touch.phase != engine::ui::TouchPhase::Began) return;
    const engine::Vector3 at = camera_->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    auto* resource = Managers::Manager::Resource();
    engine::GameObject* effect = resource ? resource->Instantiate(kParticle, kPoolCount, &gameObject()) : nullptr;
    if (!effect) return;
    // Back to its pool once its particle has played.
    effect->GetOrAddComponent<Features::ParticleStopActionHandler>()->stopAction =
        Features::ParticleStopActionHandler::ParticleStopAction::DestroyMe;
    // Only the top effect camera draws them.
    effect->layer = gameObject().layer;
    // The depth of the world point is dropped, which puts the effects on the z = 0 plane.
    effect->transform().SetPosition({at.x, at.y, 0});
    if (auto* particle = effect->GetComponent<engine::ParticleSystem>()) particle->Restart(true);
}

}  // namespace Fight
