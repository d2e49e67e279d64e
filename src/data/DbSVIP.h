#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The super-VIP benefit by grade.
class DbSVIP : public DbModel<DbSVIP> {
public:
    std::int32_t Grade = 0;
    std::vector<std::string> Rewards;  // the daily rewards, left as texts for whoever pays them
    std::int32_t TicketsCounts = 0;    // shown on the benefit screen
    std::int32_t Gold = 0;             // percent added to kill gold
    std::int32_t Exp = 0;              // and experience
    std::string Resources;
    std::int32_t NextId = 0;

    // NextId leads from grade to grade and ends at -1.
    static std::vector<RowProblem> CheckRows(const RowList<DbSVIP>& rows);
    static const platform::nrbf::RowBinding<DbSVIP>& Binding();
};

}  // namespace Data
