#pragma once

#include <cstdint>

#include "data/DbModel.h"

namespace Data {

// The play tuning values, by kind; readers that need a count or seconds truncate them.
class DbPlay : public DbModel<DbPlay, PlayType> {
public:
    float Value = 0;

    static const platform::nrbf::RowBinding<DbPlay>& Binding();
};

}  // namespace Data
