#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbStatCondition.h"
#include "data/RowRules.h"

namespace Data {

// The lock and badge position of each gold-bought stat.
class DbGoldStat : public DbModel<DbGoldStat, StatType>, public IDbStatCondition {
public:
    StatConditionType Condition{};
    std::int32_t Goal = 0;
    std::int32_t Index = 0;          // the stat's place in the stat screen's badge list
    std::int32_t DescriptionId = 0;  // formatted with Goal

    StatConditionType GetCondition() const override { return Condition; }
    std::int32_t GetGoal() const override { return Goal; }
    std::int32_t GetDescriptionId() const override { return DescriptionId; }

    // The highest level of this row's stat, from its curve; a stat without a curve throws
    // std::invalid_argument.
    std::int32_t GetMaxLevel() const;

    // Exactly the stats that have curves.
    static std::vector<RowProblem> CheckRows(const RowList<DbGoldStat>& rows);
    static const platform::nrbf::RowBinding<DbGoldStat>& Binding();
};

}  // namespace Data
