#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// What each ladder stage pays per kill and on its first clear, keyed by the stage number.
class DbStageReward : public DbModel<DbStageReward> {
public:
    // Per kill, before the stat multipliers.
    std::int64_t Exp = 0;
    std::int64_t Gold = 0;
    std::int32_t GrowthStone = 0;
    std::int32_t GrowthStoneProbability = 0;  // percent, drawn apart for weapon and accessory stones
    std::int32_t WeaponProbability = 0;       // percent, before the item-rate stat
    std::vector<std::int32_t> Weapons;        // picked from uniformly
    std::int32_t AccessoryProbability = 0;
    std::vector<std::int32_t> Accessories;
    CurrencyType FirstClearReward{};
    std::int32_t FirstClearRewardCounts = 0;

    static std::vector<RowProblem> CheckRows(const RowList<DbStageReward>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbStageReward>& Binding();
};

}  // namespace Data
