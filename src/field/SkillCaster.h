#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace Fight {

// The hero as the skills see it: where effects hang and point from, its skill animation with the
// hit frame that deferred hits wait for, its facing and its name bubble.
class ISkillCaster {
public:
    virtual ~ISkillCaster() = default;
    virtual engine::Vector3 Position() const = 0;
    virtual engine::Transform& Root() const = 0;
    virtual engine::Transform& WeaponEffectParent() const = 0;
    virtual void LookAt(bool lookLeft) = 0;
    virtual void DoSkill(const std::string& skillAnimation, float hitTiming) = 0;
    // Runs at the next hit frame of the hero's animation; several are kept and run in order.
    virtual void SetHitAction(std::function<void()> action) = 0;
    virtual void Idle() = 0;
    virtual void ShowBubble(const std::string& text) = 0;
    // The attack bonus in per mille an attack-buff pet gives.
    virtual int CurrentAttackBuff() const = 0;

protected:
    ISkillCaster() = default;
    ISkillCaster(const ISkillCaster&) = default;
    ISkillCaster& operator=(const ISkillCaster&) = default;
};

// The hero on the field, set while it lives; null without one.
ISkillCaster*& SkillCaster();

// Adds action to the waiting hit actions, which then run in the order they were added.
void AddHitAction(std::function<void()>& waiting, std::function<void()> action);

}  // namespace Fight
