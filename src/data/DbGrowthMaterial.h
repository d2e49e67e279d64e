#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The growth stones of each growth level, keyed by the level reached; the row count is the
// highest growth level there is.
class DbGrowthMaterial : public DbModel<DbGrowthMaterial> {
public:
    std::vector<std::int64_t> Stones;  // by FullGradeType value

    using DbModel::Get;
    // The stones an item of this full grade pays for the level.
    std::int64_t Get(FullGradeType grade) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbGrowthMaterial>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbGrowthMaterial>& Binding();
};

}  // namespace Data
