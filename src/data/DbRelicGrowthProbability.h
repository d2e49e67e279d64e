#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The per-mille chance that one growth try of each relic reaches this relic level.
class DbRelicGrowthProbability : public DbModel<DbRelicGrowthProbability> {
public:
    std::vector<std::int32_t> Probability;  // relic k at index k - 1

    std::int32_t GetPr(std::int32_t id) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbRelicGrowthProbability>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbRelicGrowthProbability>& Binding();
};

}  // namespace Data
