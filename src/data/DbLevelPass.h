#pragma once

#include <cstdint>

#include "data/DbPassLadder.h"

namespace Data {

// The level passes' ladder: rows opened by the hero's level. Ids run from 0.
class DbLevelPass : public DbPassLadder<DbLevelPass> {
public:
    CurrencyType PassType{};  // LevelPass1 to LevelPass5
    std::int32_t NeedLevel = 0;

    Data::PassType GetPassType() const override { return Data::PassType::LevelPass; }
    CurrencyType GetSpecificPassType() const override { return PassType; }
    std::int32_t GetGoal() const override { return NeedLevel; }

    // The first row whose level is above level; past the last, a row with every field 0 and the
    // id one past the row keyed (row count - 1), which must exist.
    static const DbLevelPass* GetFirstLarger(std::int32_t level);
    static std::int32_t GetFirstId(CurrencyType type) { return FirstIdOf(type); }

    static std::vector<RowProblem> CheckRows(const RowList<DbLevelPass>& rows);
    static const platform::nrbf::RowBinding<DbLevelPass>& Binding();
};

}  // namespace Data
