#pragma once

#include "engine/Math.h"

namespace Fight {

// What the field's monster table asks of a live monster; the monster actor answers it.
class IMonster {
public:
    virtual ~IMonster() = default;
    virtual int Id() const = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual bool IsBoss() const = 0;
    // In its death animation: still in the table, no longer a target.
    virtual bool IsDead() const = 0;
};

}  // namespace Fight
