#pragma once

#include <cstdint>

#include "data/DbModel.h"

namespace Data {

// Row L: reaching wisdom level L and the bonuses at that level.
class DbWisdomLevel : public DbModel<DbWisdomLevel> {
public:
    std::int64_t NeedExp = 0;  // wisdom experience from level L - 1 to L
    std::int32_t Attack = 0;
    std::int32_t Hp = 0;

    static const platform::nrbf::RowBinding<DbWisdomLevel>& Binding();
};

}  // namespace Data
