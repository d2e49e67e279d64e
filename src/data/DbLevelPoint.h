#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/IDbStatCondition.h"
#include "data/RowRules.h"

namespace Data {

// The stats that level points raise: each level costs one point and adds Value.
class DbLevelPoint : public DbModel<DbLevelPoint, StatType>, public IDbStatCondition {
public:
    std::int32_t Value = 0;
    std::int32_t MaxLevel = 0;
    StatConditionType Condition{};
    std::int32_t Goal = 0;
    std::int32_t DescriptionId = 0;  // formatted with Goal

    StatConditionType GetCondition() const override { return Condition; }
    std::int32_t GetGoal() const override { return Goal; }
    std::int32_t GetDescriptionId() const override { return DescriptionId; }

    static const platform::nrbf::RowBinding<DbLevelPoint>& Binding();
};

}  // namespace Data
