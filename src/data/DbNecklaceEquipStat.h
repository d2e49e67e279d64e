#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The equipped stat of necklaces at a growth level, one column per
// necklace EquipIdx.
class DbNecklaceEquipStat : public DbModel<DbNecklaceEquipStat> {
public:
    std::vector<std::int32_t> Stats;

    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbNecklaceEquipStat>& Binding();
};

}  // namespace Data
