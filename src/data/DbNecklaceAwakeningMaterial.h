#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"

namespace Data {

// What each awakening of a necklace of a grade costs; awakening a (from 1) at index a - 1.
class DbNecklaceAwakeningMaterial : public DbModel<DbNecklaceAwakeningMaterial, GradeType> {
public:
    std::vector<std::int32_t> Counts;  // necklace copies
    std::vector<std::int32_t> Stones;  // awakening stones

    std::int32_t GetStone(std::int32_t awakening) const { return Stones.at(awakening - 1); }
    std::int32_t GetEquipment(std::int32_t awakening) const { return Counts.at(awakening - 1); }

    static const platform::nrbf::RowBinding<DbNecklaceAwakeningMaterial>& Binding();
};

}  // namespace Data
