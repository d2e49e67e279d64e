#pragma once

#include <cstdint>

#include "data/DbModel.h"

namespace Data {

// Wisdom experience per item of a full grade offered.
class DbWisdomExp : public DbModel<DbWisdomExp, FullGradeType> {
public:
    std::int32_t Exp = 0;

    static const platform::nrbf::RowBinding<DbWisdomExp>& Binding();
};

}  // namespace Data
