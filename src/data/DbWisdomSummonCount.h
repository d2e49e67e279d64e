#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// How many items one wisdom reward draws at a wisdom level.
class DbWisdomSummonCount : public DbModel<DbWisdomSummonCount> {
public:
    std::int32_t SummonCount = 0;

    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbWisdomSummonCount>& Binding();
};

}  // namespace Data
