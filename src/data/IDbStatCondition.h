#pragma once

#include <cstdint>

#include "data/Enums.h"

namespace Data {

// The lock on raising a stat: locked while the value the condition names is below the goal.
class IDbStatCondition {
public:
    virtual ~IDbStatCondition() = default;

    virtual StatConditionType GetCondition() const = 0;
    virtual std::int32_t GetGoal() const = 0;
    // The lock's description, formatted with the goal.
    virtual std::int32_t GetDescriptionId() const = 0;
};

}  // namespace Data
