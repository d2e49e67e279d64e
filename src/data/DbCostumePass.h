#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"
#include "data/DbPassLadder.h"

namespace Data {

// The soul pass rewards of a season: each row replaces the rewards of one soul pass row while
// its season runs.
class DbCostumePass : public DbModel<DbCostumePass>, public DbPassReward {
public:
    std::int32_t PassId = 0;      // the DbSoulPassShop season
    std::int32_t SoulPassId = 0;  // the DbSoulPass row whose rewards it replaces

    PassType GetPassType() const { return PassType::SoulPass; }
    CurrencyType GetSpecificPassType() const { return CurrencyType::SoulPass; }
    std::int32_t GetId() const { return Id; }
    std::int32_t GetPassId() const { return PassId; }
    CurrencyType GetFreeRewardType() const { return FreeRewardType; }
    std::int32_t GetFreeRewardValue() const { return FreeRewardValue; }
    std::int32_t GetFreeRewardCounts() const { return FreeRewardCounts; }
    CurrencyType GetPremiumRewardType() const { return PremiumRewardType; }
    std::int32_t GetPremiumRewardValue() const { return PremiumRewardValue; }
    std::int32_t GetPremiumRewardCounts() const { return PremiumRewardCounts; }

    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbCostumePass>& Binding();
};

}  // namespace Data
