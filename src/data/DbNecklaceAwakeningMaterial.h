#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// What each awakening of a necklace of a grade costs; awakening a (from 1) at index a - 1.
class DbNecklaceAwakeningMaterial : public DbModel<DbNecklaceAwakeningMaterial, GradeType> {
public:
    std::vector<std::int32_t> Counts;  // necklace copies
    std::vector<std::int32_t> Stones;  // awakening stones

    std::int32_t GetStone(std::int32_t awakening) const;
    std::int32_t GetEquipment(std::int32_t awakening) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbNecklaceAwakeningMaterial>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbNecklaceAwakeningMaterial>& Binding();
};

}  // namespace Data
