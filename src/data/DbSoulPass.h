#pragma once

#include <cstdint>

#include "data/DbPassLadder.h"

namespace Data {

// The soul pass's ladder: rows opened by soul points. Its rewards change with the season.
class DbSoulPass : public DbPassLadder<DbSoulPass> {
public:
    std::int32_t NeedPoints = 0;

    Data::PassType GetPassType() const override { return Data::PassType::SoulPass; }
    CurrencyType GetSpecificPassType() const override { return CurrencyType::SoulPass; }
    std::int32_t GetGoal() const override { return NeedPoints; }

    // The first row whose points are above points; none past the last.
    static const DbSoulPass* GetFirstLarger(std::int32_t points) { return FirstAbove(points); }

    // Puts a season's rewards on this row.
    void ResetDb(CurrencyType freeRewardType, std::int32_t freeRewardValue, std::int32_t freeRewardCounts,
                 CurrencyType premiumRewardType, std::int32_t premiumRewardValue, std::int32_t premiumRewardCounts);

    static std::vector<RowProblem> CheckRows(const RowList<DbSoulPass>& rows);
    static const platform::nrbf::RowBinding<DbSoulPass>& Binding();
};

}  // namespace Data
