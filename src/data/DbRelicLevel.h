#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"

namespace Data {

// The stat value of every relic at a relic level.
class DbRelicLevel : public DbModel<DbRelicLevel> {
public:
    std::vector<std::int32_t> Stat;  // relic k at index k - 1

    std::int32_t GetStat(std::int32_t id) const { return Stat.at(id - 1); }

    static const platform::nrbf::RowBinding<DbRelicLevel>& Binding();
};

}  // namespace Data
