#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// Wisdom experience per item of a full grade offered.
class DbWisdomExp : public DbModel<DbWisdomExp, FullGradeType> {
public:
    std::int32_t Exp = 0;

    static std::vector<RowProblem> CheckRows(const RowList<DbWisdomExp>& rows);
    static const platform::nrbf::RowBinding<DbWisdomExp>& Binding();
};

}  // namespace Data
