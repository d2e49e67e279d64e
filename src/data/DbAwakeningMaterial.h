#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbAwakeningMaterial.h"

namespace Data {

// What each awakening costs, shared by weapons, accessories and skills; awakening a is at a - 1.
class DbAwakeningMaterial : public DbModel<DbAwakeningMaterial>, public IDbAwakeningMaterial {
public:
    std::vector<std::int32_t> EquipmentCounts;  // copies of the item
    std::vector<std::int32_t> Stones;           // awakening stones

    std::int32_t GetStone(std::int32_t awakening) const override;
    std::int32_t GetEquipment(std::int32_t awakening) const override;

    // Whether the row prices every awakening from 1 to maxAwakening.
    bool Covers(std::int32_t maxAwakening) const;

    // The accessories load before this table, so their material rows are checked here.
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbAwakeningMaterial>& Binding();
};

}  // namespace Data
