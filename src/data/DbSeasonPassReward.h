#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The season pass's reward rows, in order of their point need.
class DbSeasonPassReward : public DbModel<DbSeasonPassReward> {
public:
    std::int32_t NeedPoint = 0;
    bool IsFree = false;
    CurrencyType RewardType{};
    std::int32_t RewardCount = 0;
    std::int32_t RewardId = 0;

    static std::vector<RowProblem> CheckRows(const RowList<DbSeasonPassReward>& rows);
    static const platform::nrbf::RowBinding<DbSeasonPassReward>& Binding();
};

}  // namespace Data
