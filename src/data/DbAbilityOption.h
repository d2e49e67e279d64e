#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The stat options an ability slot can roll, with their value at each grade.
class DbAbilityOption : public DbModel<DbAbilityOption, StatType> {
public:
    std::vector<std::int32_t> Value;  // by GradeType value

    void Load() override;

    // An option drawn uniformly over the table.
    static StatType GetRandom();

    static std::vector<RowProblem> CheckRows(const RowList<DbAbilityOption>& rows);
    static const platform::nrbf::RowBinding<DbAbilityOption>& Binding();

private:
    static inline std::vector<StatType> _keys;
};

}  // namespace Data
