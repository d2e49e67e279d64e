#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The owned stat (necklace health bonus) of necklaces at a growth level, one
// column per necklace OwnIdx.
class DbNecklaceOwnStat : public DbModel<DbNecklaceOwnStat> {
public:
    std::vector<std::int32_t> Stats;

    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbNecklaceOwnStat>& Binding();
};

}  // namespace Data
