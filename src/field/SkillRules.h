#pragma once

#include <cstdint>

#include "core/Seam.h"
#include "platform/bigint/BigInteger.h"

namespace Fight {

// What the skill manager asks of the final stats and of the player's skill rows.
class ISkillRules {
public:
    virtual ~ISkillRules() = default;
    virtual bool IsCritical() const = 0;
    // A skill hit: factor is per mille (the skill row's bonus plus the step's attack x 10).
    virtual platform::BigInteger SkillAttack(bool isCritical, std::int32_t factor, std::int32_t buff) const = 0;
    // The per-mille attack bonus the player's growth and awakening of the skill give.
    virtual std::int32_t Bonus(std::int32_t skillId) const = 0;

protected:
    ISkillRules() = default;
    ISkillRules(const ISkillRules&) = default;
    ISkillRules& operator=(const ISkillRules&) = default;
};

// The HUD's skill bar, told when the global skill delay is over.
class ISkillBar {
public:
    virtual ~ISkillBar() = default;
    virtual void ASkillUseDone() = 0;

protected:
    ISkillBar() = default;
    ISkillBar(const ISkillBar&) = default;
    ISkillBar& operator=(const ISkillBar&) = default;
};

Utils::Seam<const ISkillRules>& SkillRules();
Utils::Seam<ISkillBar>& SkillBar();

}  // namespace Fight
