#pragma once

#include "core/Define.h"
#include "engine/Math.h"
#include "platform/bigint/BigInteger.h"

namespace Fight {

// Anything on the battle field that can be targeted and hit: the hero, a monster, the book unit.
class IFightUnit {
public:
    virtual ~IFightUnit() = default;
    virtual bool IsBoss() const = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual void Attacked(const platform::BigInteger& attack, Define::AttackType attackType) = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsPlayerSide() const = 0;
};

}  // namespace Fight
