#pragma once

#include "core/Seam.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// What the live rows ask of the stat rules (TotalStatController): recompute or withdraw one stat
// from all of its sources, and the hero's totals for the ranking display.
class IStatRules {
public:
    virtual ~IStatRules() = default;

    virtual void Apply(StatType stat) = 0;
    // Withdraws a stat, as an advertisement buff that runs out does.
    virtual void Disapply(StatType stat) = 0;
    virtual platform::BigInteger CombatPower() const = 0;
    // Attack without the critical, boss or buff bonuses.
    virtual platform::BigInteger Attack() const = 0;
    virtual platform::BigInteger Hp() const = 0;

protected:
    IStatRules() = default;
    IStatRules(const IStatRules&) = default;
    IStatRules& operator=(const IStatRules&) = default;
};

Utils::Seam<IStatRules>& StatRules();

}  // namespace Data
