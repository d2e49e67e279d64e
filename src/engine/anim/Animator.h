#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {

struct AnimatorController;

// A move from one state to another: on a trigger, or when a bool parameter is true, either at
// once or when the state's clip ends a round. An empty `from` means any state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;    // fires on this trigger (and consumes it) when set
    std::string condition;  // a bool parameter that must be true, when set
    bool atEnd = false;     // waits for the end of the clip's round
};

// Plays named states. The states are the clips of the object's AnimationClips (from its
// template) or those of a controller set by path. Time runs by the frame's scaled delta times
// the speed (0 freezes) times the state's speed parameter when it has one; clip events call
// their handlers on the object's components (AnimationEvents). A trigger with no transition
// that takes it plays the state of its own name when there is one; otherwise it stays set.
class Animator : public Animated {
public:
    float speed = 1;
    std::string defaultState;  // played from the start whenever the animator is enabled

    // Null or an unknown path goes back to the template's clips.
    void SetController(std::string_view path);
    const AnimatorController* controller() const { return controller_; }

    // From the state's start (or the normalised time given); an unknown state is logged once and
    // keeps what plays.
    void Play(std::string_view state, float normalizedTime = 0);
    // Starts the state unless it is already the current one.
    void PlayWithoutRestart(std::string_view state);
    // The current state back to its first frame.
    void Rewind();
    bool HasState(std::string_view state) const;
    const std::string& currentState() const { return current_; }
    float normalizedTime() const { return player_.normalizedTime(); }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    // The state's speed is also multiplied by this float parameter ("Attack" by "AttackSpeed").
    void SetSpeedParameter(std::string state, std::string parameter);
    void AddTransition(AnimatorTransition transition);

    void OnEnable() override;

protected:
    void Advance(float deltaTime, float unscaledDeltaTime) override;

private:
    const ClipDescriptor* FindState(std::string_view name) const;
    // Takes the first transition whose trigger and condition hold now; answers whether one did.
    bool TakeTransition(bool roundEnded);
    bool Holds(const AnimatorTransition& transition, bool roundEnded) const;
    float StateSpeed() const;

    const AnimatorController* controller_ = nullptr;
    ClipPlayer player_;
    std::string current_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<std::string> triggers_;
    std::map<std::string, std::string, std::less<>> speedParameters_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace engine
