#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ParticleStopActionHandler.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
namespace Fight {
class ISkillCaster;
}

namespace SkillEffects {

// A placement form that an effect class has no use for: the skill row pairs it with the wrong effect.
class NotSupportedPlacementException : public std::logic_error {
public:
    NotSupportedPlacementException(const std::string& effect, const char* form)
        : std::logic_error(effect + " does not support the placement " + form) {}
};

// The visible part of a skill: an effect object taken from its template's pool, placed, started,
// reporting its moment of impact through the hit action, and ended back into its pool. An effect
// ended with the reverse-call flag leaves the skill manager's table. A template with no class of
// its own gets this base, which takes every placement (at the point, at the end point, under the
// parent) and strikes as soon as it starts; each class refuses the forms it has no use for.
class SkillEffect : public engine::Component, public Features::ISkillEnd {
public:
    // The id of the skill that uses it: the skill manager keys its table by skill id and an
    // ending effect removes itself by this id. Each class starts with the id of the skill it was
    // made for; taking it for a skill sets the skill's.
    int effectId = 0;

    // The animation events effect templates raise, once per process.
    static void RegisterEvents();

    virtual engine::Vector3 GetReferencePosition() const { return {}; }
    virtual void Skill();
    virtual void SetPosition(engine::Vector3 start, engine::Vector3 end);
    virtual void SetPosition(engine::Vector3 position);
    virtual void SetPosition(engine::Transform& parent, engine::Vector3 position);
    virtual void WhenSkillEnd(bool reverseCall);

    void SkillEnd() override { WhenSkillEnd(true); }
    void SetHitAction(std::function<void()> action);
    bool HasHitAction() const { return static_cast<bool>(hitAction_); }
    // The moment of impact: runs and keeps the hit action (an effect may strike more than once).
    void Hit();
    // Template events some classes answer.
    virtual void PlayParticle() {}
    virtual void PlayAnimation() {}

    // A hit action never outlives the use it was registered for.
    void OnEnable() override { hitAction_ = {}; }
    void OnDisable() override { hitAction_ = {}; }

protected:
    [[noreturn]] void NotSupported(const char* form) const;
    // The class's one pending timed call; a new one replaces it.
    void After(float seconds, std::function<void()> call);
    void CancelTimed();
    bool TimedPending() const;
    // The hero; throws when the field has none.
    static Fight::ISkillCaster& Hero();
    static void ShakeCamera();
    static void PlaySound(int sfx);
    // A child by name (inactive ones too), or a logic error naming the template.
    engine::GameObject& Child(std::string_view name) const;
    // Puts the object under the parent's transform at the world point.
    static void PlaceUnder(engine::GameObject& object, engine::Transform& parent, engine::Vector3 at, bool unitScale);
    static void Restart(engine::GameObject& object);
    // Plays the object's "Skill" clip from its first frame, when its template gave it one.
    static void RewindAnimator(engine::GameObject& object);
    static void Show(engine::GameObject& object, bool shown);
    // How long the object's own particle system plays once; 0 without one.
    static float Duration(engine::GameObject& object);
    std::vector<engine::ParticleSystem*> Particles() const;

private:
    engine::Routine Timed(float seconds, std::function<void()> call);

    std::function<void()> hitAction_;
    engine::RoutineHandle hitHandler_;
};

}  // namespace SkillEffects
