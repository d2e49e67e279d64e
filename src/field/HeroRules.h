#pragma once

#include <functional>

#include "core/Seam.h"
#include "engine/Event.h"
#include "platform/bigint/BigInteger.h"

namespace Fight {

// What the hero asks of the final stats and the quests.
class IHeroRules {
public:
    virtual ~IHeroRules() = default;
    // Units a second, walking or dashing.
    virtual float MoveSpeed(bool isDash) const = 0;
    virtual bool IsCritical() const = 0;
    virtual platform::BigInteger Attack(bool isCritical, bool isBoss, int buff) const = 0;
    virtual platform::BigInteger DashAttack(bool isCritical, bool isBoss, int buff) const = 0;
    // The total HP stat: the hero's maximum HP.
    virtual platform::BigInteger Hp() const = 0;
    // Calls changed with the attack speed now and at every change.
    virtual engine::Subscription FollowAttackSpeed(std::function<void(float)> changed) = 0;
    // One CharacterDeath quest step.
    virtual void CountDeath() = 0;

protected:
    IHeroRules() = default;
    IHeroRules(const IHeroRules&) = default;
    IHeroRules& operator=(const IHeroRules&) = default;
};

Utils::Seam<IHeroRules>& HeroRules();

}  // namespace Fight
