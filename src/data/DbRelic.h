#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The relics, ids from 1; each raises one stat.
class DbRelic : public DbModel<DbRelic> {
public:
    GradeType Grade{};
    std::int32_t NameId = 0;
    Data::StatType StatType{};
    std::string Resource;

    static std::vector<RowProblem> CheckRows(const RowList<DbRelic>& rows);
    static const platform::nrbf::RowBinding<DbRelic>& Binding();
};

}  // namespace Data
