/*
 * Plays the fade on the object's animator, adding one if needed, and kills the transform's tweens
 * on disable.
 */
#include "core/RepeatingAlpha.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace Features {

void RepeatingAlpha::Start() {
    auto* animator = gameObject().GetOrAddComponent<engine::Animator>();
    animator->SetController(kController);
    animator->defaultState = kState;
    animator->Play(kState);
}

void RepeatingAlpha::OnDisable() {
    // Skipped when no engine is current, as Current() supplies the tweens.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().KillTarget(&transform());
}

}  // namespace Features
