#include "core/RepeatingScale.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

namespace Features {

void RepeatingScale::Start() {
    auto* animator = gameObject().GetOrAddComponent<engine::Animator>();
    animator->SetController(kController);
    animator->defaultState = kState;
    // A stopped game gives the animator no time at any speed; it then keeps speed 1.
    const float timeScale = engine::Time::timeScale();
    animator->speed = timeScale > 0 ? 1 / timeScale : 1;
    animator->Play(kState);
}

void RepeatingScale::OnDisable() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().KillTarget(&transform());
}

}  // namespace Features
