#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The weight of each grade in relic summons, added to the relic rules' own weights.
class DbSummonRelicProbability : public DbModel<DbSummonRelicProbability, GradeType> {
public:
    std::int32_t Probability = 0;

    static std::vector<RowProblem> CheckRows(const RowList<DbSummonRelicProbability>& rows) {
        return EveryMemberKeyed(rows);
    }
    static const platform::nrbf::RowBinding<DbSummonRelicProbability>& Binding();
};

}  // namespace Data
