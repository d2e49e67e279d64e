#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The summon levels: row L describes reaching summon level L, by summon experience, and what
// reaching it gives.
class DbSummonLevel : public DbModel<DbSummonLevel> {
public:
    std::int32_t NeedExp = 0;  // weapon and accessory summons; 0 for no further level
    std::int32_t SkillNeedExp = 0;
    std::int32_t NecklaceNeedExp = 0;
    std::int32_t WeaponId = 0;
    std::int32_t WeaponCount = 0;
    std::int32_t AccessoryId = 0;
    std::int32_t AccessoryCount = 0;
    std::int32_t SkillId = 0;  // 0 gives SkillCount skill growth stones instead
    std::int32_t SkillCount = 0;

    static std::vector<RowProblem> CheckRows(const RowList<DbSummonLevel>& rows) { return ConsecutiveIds(rows, 1); }
    // The odds tables and the items load before this table.
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbSummonLevel>& Binding();
};

}  // namespace Data
