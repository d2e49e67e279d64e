/*
 * Gives skill effects their common life: a stored hit action, one timed call, a way to end, and
 * static helpers for placing and restarting objects. Callers place the effect, register a hit
 * action and call Skill; the strike then comes through Hit, from Skill itself, from a timed call
 * or from an animation event. WhenSkillEnd closes the use by dropping the action and the timer
 * before the object goes to the resource manager.
 */
#include "field/SkillEffect.h"

#include <utility>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/template/AnimationClips.h"
#include "field/CameraController.h"
#include "field/SkillCaster.h"
#include "field/SkillManager.h"
#include "field/SkillRules.h"

namespace SkillEffects {
namespace {

// The clip an effect's animator plays from its first frame at every start.
constexpr const char* kClip = "Skill";

}  // namespace

// Hit is not virtual, so that event runs the stored action whatever the class, while the other two
// are virtual and reach the override of the effect's own class.
void SkillEffect::RegisterEvents() {
    engine::AnimationEvents::Register("Hit", &SkillEffect::Hit);
    engine::AnimationEvents::Register("PlayParticle", &SkillEffect::PlayParticle);
    engine::AnimationEvents::Register("PlayAnimation", &SkillEffect::PlayAnimation);
}

// The strike is immediate, so the hit action has to be registered before this call; an action
// added later waits for another Hit.
void SkillEffect::Skill() { Hit(); }

void SkillEffect::SetPosition(engine::Vector3, engine::Vector3 end) { transform().SetPosition(end); }

void SkillEffect::SetPosition(engine::Vector3 position) { transform().SetPosition(position); }

void SkillEffect::SetPosition(engine::Transform& parent, engine::Vector3 position) {
    PlaceUnder(gameObject(), parent, position, false);
}

// The action and timer go first, so nothing can strike or fire for a use that is over. The table
// entry is looked up by effectId, which must still be the id the effect was taken for.
void SkillEffect::WhenSkillEnd(bool reverseCall) {
    hitAction_ = {};
    CancelTimed();
    if (Managers::Base::ResourceManager* resource = Managers::Manager::Resource()) resource->Destroy(&gameObject());
    if (!reverseCall) return;
    if (Managers::Game::SkillManager* skills = Managers::Manager::Skill()) skills->RemoveMe(effectId, *this);
}

void SkillEffect::SetHitAction(std::function<void()> action) { Fight::AddHitAction(hitAction_, std::move(action)); }

void SkillEffect::Hit() {
    if (!hitAction_) return;
    // A strike may end this effect and so empty the action while it runs.
    const std::function<void()> action = hitAction_;
    action();
}

void SkillEffect::NotSupported(const char* form) const {
    throw NotSupportedPlacementException(gameObject().Name(), form);
}

void SkillEffect::After(float seconds, std::function<void()> call) {
    CancelTimed();
    hitHandler_ = engine::Engine::Current().scheduler().Start(Timed(seconds, std::move(call)), {}, Life());
}

// The call is taken by value because the coroutine resumes after After has returned; a reference
// to its argument would dangle by then.
engine::Routine SkillEffect::Timed(float seconds, std::function<void()> call) {
    co_await engine::WaitForSeconds(seconds);
    call();
}

void SkillEffect::CancelTimed() {
    if (hitHandler_ && engine::Engine::HasCurrent()) engine::Engine::Current().scheduler().Kill(hitHandler_);
    hitHandler_ = {};
}

bool SkillEffect::TimedPending() const {
    // The handle is not cleared once the call has run, so a set handle alone does not mean that
    // something is pending and the scheduler has to be asked.
    return hitHandler_ && engine::Engine::HasCurrent() && engine::Engine::Current().scheduler().IsRunning(hitHandler_);
}

Fight::ISkillCaster& SkillEffect::Hero() {
    Fight::ISkillCaster* hero = Fight::SkillCaster();
    if (!hero) throw std::logic_error("SkillEffect: the field has no hero");
    return *hero;
}

void SkillEffect::ShakeCamera() {
    if (Fight::CameraController* camera = Fight::CameraController::I()) camera->Shake(3);
}

void SkillEffect::PlaySound(int sfx) {
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(static_cast<Managers::Base::SFXType>(sfx));
}

engine::GameObject& SkillEffect::Child(std::string_view name) const {
    engine::GameObject* child = gameObject().FindInChildren(name, true);
    if (!child) throw std::logic_error(gameObject().Name() + " has no child " + std::string(name));
    return *child;
}

void SkillEffect::PlaceUnder(engine::GameObject& object, engine::Transform& parent, engine::Vector3 at,
                             bool unitScale) {
    // The world point is set last, so neither the new parent nor the scale can leave the object
    // away from it.
    object.SetParent(&parent.gameObject(), false);
    if (unitScale) object.transform().localScale = engine::Vector3::One();
    object.transform().SetPosition(at);
}

void SkillEffect::Restart(engine::GameObject& object) {
    if (auto* system = object.GetComponent<engine::ParticleSystem>()) system->Restart(false);
}

void SkillEffect::RewindAnimator(engine::GameObject& object) {
    const auto* clips = object.GetComponent<engine::AnimationClips>();
    // Checked before the animator is fetched, so an object without the clip is not given an
    // animator it has no use for.
    if (!clips || !clips->Find(kClip)) return;
    object.GetOrAddComponent<engine::Animator>()->Play(kClip);
}

void SkillEffect::Show(engine::GameObject& object, bool shown) { object.SetActive(shown); }

float SkillEffect::Duration(engine::GameObject& object) {
    const auto* system = object.GetComponent<engine::ParticleSystem>();
    return system ? system->duration : 0;
}

std::vector<engine::ParticleSystem*> SkillEffect::Particles() const {
    return gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
}

}  // namespace SkillEffects
