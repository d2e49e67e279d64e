#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// What growing and merging a necklace of a grade costs.
class DbNecklaceGrowthMaterial : public DbModel<DbNecklaceGrowthMaterial, GradeType> {
public:
    std::vector<std::int32_t> Counts;  // copies one growth step costs, by awakening count
    std::int32_t MergeCount = 0;       // copies that merge into one necklace of the next grade

    static std::vector<RowProblem> CheckRows(const RowList<DbNecklaceGrowthMaterial>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbNecklaceGrowthMaterial>& Binding();
};

}  // namespace Data
