#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The odds of the five steps within each grade, in millionths: step 1 first.
class DbSummonNumberProbability : public DbModel<DbSummonNumberProbability, GradeType> {
public:
    static constexpr std::size_t kSteps = 5;

    std::vector<std::int32_t> Probability;

    static std::vector<RowProblem> CheckRows(const RowList<DbSummonNumberProbability>& rows);
    // Each full grade that a weapon or accessory summon can draw has an item.
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbSummonNumberProbability>& Binding();
};

}  // namespace Data
