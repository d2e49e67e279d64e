#pragma once

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/particles/ParticleSystem.h"

namespace Features {

// The end of a skill effect (SkillEffect.SkillEnd); the battle field's skill effects implement it.
class ISkillEnd {
public:
    virtual ~ISkillEnd() = default;
    virtual void SkillEnd() = 0;
};

// What an effect object does once the particle system on it has stopped. Objects are released
// through the resource manager, so a pooled effect goes back to its pool instead of being lost.
class ParticleStopActionHandler : public engine::Component, public engine::ParticleStopListener {
public:
#define IDLE_MEMBERS_(X) X(DestroyParent) X(DestroyMe) X(StopSkillInParent) X(StopSkillItSelf)
    IDLE_MEMBER_ENUM(ParticleStopAction, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

    ParticleStopAction stopAction = ParticleStopAction::DestroyParent;

    // The system on this object reports its stop here.
    void Awake() override;
    void OnParticleSystemStopped() override;

private:
    static void Release(engine::GameObject* go);
    static void EndSkill(engine::GameObject* go);
};

}  // namespace Features
