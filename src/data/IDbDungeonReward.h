#pragma once

#include <cstdint>
#include <vector>

#include "data/DbProbability.h"
#include "data/DbReward.h"
#include "data/Enums.h"

namespace Data {

// What a dungeon level pays, as the rules and the entrance screens read it.
class IDbDungeonReward {
public:
    virtual ~IDbDungeonReward() = default;

    // False when the clear reward is drawn anew each time, so the screens show percentages.
    virtual bool IsRewardStatic() const = 0;
    // The clear reward. The list stays the row's: callers copy it before changing amounts, and a
    // drawn reward is replaced by the next call.
    virtual const std::vector<DbReward>& GetRewards() = 0;
    // How many single draws make up a drawn reward.
    virtual std::int32_t GetRewardCounts() const = 0;
    virtual const std::vector<DbProbability<CurrencyType>>& GetProbabilities() const = 0;
    virtual std::vector<DbReward> GetFirstClearReward() const = 0;
    // Added per kill to the first clear-reward line.
    virtual std::int32_t GetMonsterReward() const = 0;
};

}  // namespace Data
