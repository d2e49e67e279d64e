#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The VVIP benefit by grade.
class DbVVIP : public DbModel<DbVVIP> {
public:
    std::int32_t Grade = 0;
    std::int32_t OfflineReward = 0;  // percent added to the gold, stone and experience of offline rewards
    std::int32_t DungeonReward = 0;  // percent added to dungeon rewards
    std::int32_t BookReward = 0;     // added to the count of each reward of an unsealed book
    std::string Resources;
    std::int32_t NextId = 0;

    // NextId leads from grade to grade and ends at -1.
    static std::vector<RowProblem> CheckRows(const RowList<DbVVIP>& rows);
    static const platform::nrbf::RowBinding<DbVVIP>& Binding();
};

}  // namespace Data
