#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The VIP points each grade needs, in grade order.
class DbVIPGrade : public DbModel<DbVIPGrade> {
public:
    std::int32_t Grade = 0;
    std::int32_t GoalPoint = 0;

    static std::vector<RowProblem> CheckRows(const RowList<DbVIPGrade>& rows);
    static const platform::nrbf::RowBinding<DbVIPGrade>& Binding();
};

}  // namespace Data
