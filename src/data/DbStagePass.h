#pragma once

#include <cstdint>

#include "data/DbPassLadder.h"

namespace Data {

// The stage passes' ladder: rows opened by the highest stage reached.
class DbStagePass : public DbPassLadder<DbStagePass> {
public:
    CurrencyType PassType{};  // StagePass1 to StagePass5
    std::int32_t NeedStage = 0;

    Data::PassType GetPassType() const override { return Data::PassType::StagePass; }
    CurrencyType GetSpecificPassType() const override { return PassType; }
    std::int32_t GetGoal() const override { return NeedStage; }

    // The first row whose stage is above stage; none past the last.
    static const DbStagePass* GetFirstLarger(std::int32_t stage) { return FirstAbove(stage); }
    static std::int32_t GetFirstId(CurrencyType type) { return FirstIdOf(type); }

    static std::vector<RowProblem> CheckRows(const RowList<DbStagePass>& rows);
    static const platform::nrbf::RowBinding<DbStagePass>& Binding();
};

}  // namespace Data
