#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbAwakeningMaterial.h"
#include "data/RowRules.h"

namespace Data {

// What each awakening of a pet costs; awakening a (from 1) at index a - 1.
class DbPetAwakeningMaterial : public DbModel<DbPetAwakeningMaterial>, public IDbAwakeningMaterial {
public:
    std::vector<std::int32_t> EquipmentCounts;  // copies of the pet
    std::vector<std::int32_t> Stones;           // awakening stones

    std::int32_t GetStone(std::int32_t awakening) const override;
    std::int32_t GetEquipment(std::int32_t awakening) const override;

    static std::vector<RowProblem> CheckRows(const RowList<DbPetAwakeningMaterial>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbPetAwakeningMaterial>& Binding();
};

}  // namespace Data
