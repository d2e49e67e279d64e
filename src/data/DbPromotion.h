#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The promotion ranks, keyed by rank.
class DbPromotion : public DbModel<DbPromotion> {
public:
    std::int32_t NameId = 0;
    // DbScenario ids played when the rank's trial starts, is won and is lost.
    std::int32_t StartScenarioId = 0;
    std::int32_t SuccessScenarioId = 0;
    std::int32_t FailScenarioId = 0;
    // Stat bonuses of the rank; the ranks reached add up.
    std::int32_t Attack = 0;
    std::int32_t Hp = 0;
    std::int32_t CostumeId = 0;  // granted with the rank
    std::string Resource;
    std::int32_t Salary = 0;           // diamonds
    std::int32_t UnlockCondition = 0;  // the highest ladder stage that opens the trial
    bool IsOnUI = false;               // the rank is offered only when set

    static const platform::nrbf::RowBinding<DbPromotion>& Binding();
};

}  // namespace Data
