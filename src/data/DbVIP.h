#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The VIP benefit by grade.
class DbVIP : public DbModel<DbVIP> {
public:
    std::int32_t TicketCount = 0;  // diamonds paid daily to a holder of the benefit
    std::int32_t Grade = 0;
    std::string Resources;
    std::int32_t NextId = 0;

    // NextId leads from grade to grade and ends at -1.
    static std::vector<RowProblem> CheckRows(const RowList<DbVIP>& rows);
    static const platform::nrbf::RowBinding<DbVIP>& Binding();
};

}  // namespace Data
