#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"

namespace Data {

// The per-mille chance that one growth try of each relic reaches this relic level.
class DbRelicGrowthProbability : public DbModel<DbRelicGrowthProbability> {
public:
    std::vector<std::int32_t> Probability;  // relic k at index k - 1

    std::int32_t GetPr(std::int32_t id) const { return Probability.at(id - 1); }

    static const platform::nrbf::RowBinding<DbRelicGrowthProbability>& Binding();
};

}  // namespace Data
