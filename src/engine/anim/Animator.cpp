/*
 * Drives a ClipPlayer through named states. Each frame Advance first takes a transition, then
 * moves the clip on, which sends its events, and after a round's end looks for a transition again
 * before the pose runs. State changes end up in Play, which finds the clip in the controller if
 * one is set and otherwise in the object's AnimationClips. Triggers wait in a list until a
 * transition or a state of the same name uses them up.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/template/AnimationClips.h"

namespace engine {

void Animator::SetController(std::string_view path) {
    controller_ = path.empty() ? nullptr : AnimatorController::Find(path);
    if (!controller_ && !path.empty()) Log::Warning("No animator controller '", path, "'");
}

// A controller hides the object's clips entirely: a name it lacks is not looked up there.
const ClipDescriptor* Animator::FindState(std::string_view name) const {
    if (controller_) return controller_->FindState(name);
    const AnimationClips* clips = GetComponent<AnimationClips>();
    return clips ? clips->Find(name) : nullptr;
}

bool Animator::HasState(std::string_view state) const { return FindState(state) != nullptr; }

void Animator::Play(std::string_view state, float normalizedTime) {
    const ClipDescriptor* clip = FindState(state);
    if (!clip) {
        static std::set<std::string, std::less<>> reported;
        if (reported.emplace(gameObject().Name() + "/" + std::string(state)).second) {
            Log::Warning("The animator of '", gameObject().Name(), "' has no state '", state, "'");
        }
        return;
    }
    // Rewind passes a view of current_ itself, so the state argument must not be read after this
    // assignment. On a 2 s clip a normalizedTime of 0.5 starts at 1 s.
    current_ = clip->name;
    player_.Start(*clip, normalizedTime * clip->length);
}

void Animator::PlayWithoutRestart(std::string_view state) {
    // A finished non-looping clip still counts as playing here, so asking for its state again
    // leaves it at its end.
    if (current_ == state && player_.playing()) return;
    Play(state);
}

void Animator::Rewind() {
    if (!current_.empty()) Play(current_);
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    // The list holds a name once, in the order triggers were set; TakeTransition tries the oldest
    // first when it looks for states of their names.
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetSpeedParameter(std::string state, std::string parameter) {
    speedParameters_.insert_or_assign(std::move(state), std::move(parameter));
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

float Animator::StateSpeed() const {
    auto it = speedParameters_.find(current_);
    // A speed of 2 with a parameter of 1.5 runs the clip at 3 times. A parameter named here but
    // not yet set reads as 0 and freezes the state.
    return speed * (it == speedParameters_.end() ? 1.f : GetFloat(it->second));
}

bool Animator::Holds(const AnimatorTransition& t, bool roundEnded) const {
    if (!t.from.empty() && t.from != current_) return false;
    if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) return false;
    if (!t.condition.empty() && !GetBool(t.condition)) return false;
    if (t.trigger.empty() && t.condition.empty() && !t.atEnd) return false;  // would fire every frame
    // finished() lets a trigger or condition that comes after a non-looping clip has ended still
    // take an atEnd transition.
    return !t.atEnd || roundEnded || player_.finished();
}

bool Animator::TakeTransition(bool roundEnded) {
    // The order of AddTransition is the priority: the first that holds wins and the others wait
    // for a later call.
    for (const AnimatorTransition& t : transitions_) {
        if (!Holds(t, roundEnded)) continue;
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Play(t.to);
        return true;
    }
    // A trigger nothing takes plays the state of its name.
    for (const std::string& trigger : triggers_) {
        if (!HasState(trigger)) continue;
        // Copied because ResetTrigger erases the element the reference points to; returning right
        // after keeps the loop off the changed list.
        const std::string state = trigger;
        ResetTrigger(state);
        Play(state);
        return true;
    }
    return false;
}

void Animator::Advance(float deltaTime, float) {
    TakeTransition(false);
    const float step = deltaTime * StateSpeed();
    const bool roundEnded = player_.Advance(step, [this](const ClipEvent& event) { AnimationEvents::Send(gameObject(), event); });
    // Handlers called during the step may have destroyed or disabled this component; then neither
    // a transition nor a pose follows.
    if (!IsAlive() || !isActiveAndEnabled()) return;
    // For a looping clip this is the one moment an atEnd transition can be taken, since finished()
    // stays false for loops.
    if (roundEnded) TakeTransition(true);
    if (controller_ && controller_->pose && player_.playing()) controller_->pose(gameObject(), current_, player_.time());
}

}  // namespace engine
