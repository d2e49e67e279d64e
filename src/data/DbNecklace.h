#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The necklaces. The next grade of a necklace is always the one whose id is 5 higher.
class DbNecklace : public DbModel<DbNecklace> {
public:
    std::int32_t NameId = 0;
    GradeType Grade{};
    StatType EquipStat{};  // the stat it gives while equipped
    std::string Resource;
    std::int32_t PrevId = 0;
    std::int32_t NextId = 0;
    std::int32_t EquipIdx = 0;  // its column in DbNecklaceEquipStat
    std::int32_t OwnIdx = 0;    // its column in DbNecklaceOwnStat

    // The necklaces of each grade, in table order; built when the table loads.
    static inline std::map<GradeType, std::vector<DbNecklace*>> GradeToNecklaces;

    void Load() override;

    static std::vector<RowProblem> CheckRows(const RowList<DbNecklace>& rows);
    static const platform::nrbf::RowBinding<DbNecklace>& Binding();
};

}  // namespace Data
