#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The per-million odds of the full grades a wisdom reward draws at a wisdom level; each row
// totals 1,000,000.
class DbWisdomSummonProbability : public DbModel<DbWisdomSummonProbability> {
public:
    std::int32_t Heroic5 = 0;
    std::int32_t Legendary1 = 0;
    std::int32_t Legendary2 = 0;
    std::int32_t Legendary3 = 0;
    std::int32_t Legendary4 = 0;
    std::int32_t Legendary5 = 0;
    std::int32_t Mythic1 = 0;
    std::int32_t Mythic2 = 0;
    std::int32_t Mythic3 = 0;
    std::int32_t Mythic4 = 0;
    std::int32_t Mythic5 = 0;

    static constexpr std::int32_t kGrades = 11;

    // The weight at position idx, 0 for Heroic5 up to 10 for Mythic5; 0 for any other index.
    std::int32_t GetPr(std::int32_t idx) const;
    // The full grade of a draw choose from 0 to 999,999: from Heroic5, the first grade whose
    // running sum is not below choose. Throws std::out_of_range past Mythic5.
    FullGradeType GetGrade(std::int32_t choose) const;

    static std::vector<RowProblem> CheckRows(const RowList<DbWisdomSummonProbability>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbWisdomSummonProbability>& Binding();
};

}  // namespace Data
