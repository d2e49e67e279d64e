#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The pet growth stones one growth step to this level costs, by the pet's grade. The row count is
// the growth cap without awakening.
class DbPetGrowthMaterial : public DbModel<DbPetGrowthMaterial> {
public:
    std::vector<std::int32_t> Stones;  // by GradeType value

    std::int32_t Get(std::int32_t grade) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbPetGrowthMaterial>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbPetGrowthMaterial>& Binding();
};

}  // namespace Data
