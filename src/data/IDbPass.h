#pragma once

#include <cstdint>

#include "data/Enums.h"

namespace Data {

// One row of a pass ladder: the progress that opens it, its free reward and, for a holder of
// the pass, its premium reward.
class IDbPass {
public:
    virtual ~IDbPass() = default;

    virtual std::int32_t GetId() const = 0;
    virtual PassType GetPassType() const = 0;
    // The specific pass the row belongs to (LevelPass1, StagePass2, SoulPass, ...).
    virtual CurrencyType GetSpecificPassType() const = 0;
    virtual std::int32_t GetGoal() const = 0;
    virtual CurrencyType GetFreeRewardType() const = 0;
    virtual std::int32_t GetFreeRewardValue() const = 0;
    virtual std::int32_t GetFreeRewardCounts() const = 0;
    virtual CurrencyType GetPremiumRewardType() const = 0;
    virtual std::int32_t GetPremiumRewardValue() const = 0;
    virtual std::int32_t GetPremiumRewardCounts() const = 0;
    virtual std::int32_t GetNextId() const = 0;

protected:
    IDbPass() = default;
    IDbPass(const IDbPass&) = default;
    IDbPass& operator=(const IDbPass&) = default;
};

}  // namespace Data
