#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The per-million odds of each ability grade; the rows of all seven grades total 1,000,000.
class DbAbilityOptionSummon : public DbModel<DbAbilityOptionSummon, GradeType> {
public:
    std::int32_t Probability = 0;

    static constexpr std::int32_t kTotal = 1'000'000;

    // A grade drawn by its odds: the first grade from Normal up whose running sum exceeds a draw
    // from 0 to 999,999. Throws std::logic_error on a missing grade row or rows totalling too little.
    static GradeType GetRandomGrade();
    // The same for a given draw.
    static GradeType GetGrade(std::int32_t draw);

    static std::vector<RowProblem> CheckRows(const RowList<DbAbilityOptionSummon>& rows);
    static const platform::nrbf::RowBinding<DbAbilityOptionSummon>& Binding();
};

}  // namespace Data
