#pragma once

#include <cstdint>

#include "data/DbModel.h"

namespace Data {

// The fixed Dia prices of the game, by kind.
class DbCost : public DbModel<DbCost, CostType> {
public:
    std::int32_t Cost = 0;

    static const platform::nrbf::RowBinding<DbCost>& Binding();
};

}  // namespace Data
