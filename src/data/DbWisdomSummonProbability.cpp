/*
 * Holds the odds for wisdom rewards and turns a drawn number into a full grade. The named weight
 * columns are lined up in one array, so GetPr can read them by position; both the draw and the row
 * check go through GetPr and therefore see the same weights in the same order. CheckRows secures
 * the total that lets GetGrade find a grade for any draw in its range.
 */
#include "data/DbWisdomSummonProbability.h"

#include <array>
#include <stdexcept>
#include <string>

#include "data/DbWisdomLevel.h"
#include "data/DesignRules.h"

namespace Data {
namespace {

using Weight = std::int32_t DbWisdomSummonProbability::*;
// Position in this list is the idx of GetPr and the offset from Heroic5 in GetGrade, so the order
// must follow FullGradeType. A list shorter than kGrades would still compile and leave null member
// pointers at its end.
constexpr std::array<Weight, DbWisdomSummonProbability::kGrades> kWeights{
    &DbWisdomSummonProbability::Heroic5,    &DbWisdomSummonProbability::Legendary1,
    &DbWisdomSummonProbability::Legendary2, &DbWisdomSummonProbability::Legendary3,
    &DbWisdomSummonProbability::Legendary4, &DbWisdomSummonProbability::Legendary5,
    &DbWisdomSummonProbability::Mythic1,    &DbWisdomSummonProbability::Mythic2,
    &DbWisdomSummonProbability::Mythic3,    &DbWisdomSummonProbability::Mythic4,
    &DbWisdomSummonProbability::Mythic5};

}  // namespace

const platform::nrbf::RowBinding<DbWisdomSummonProbability>& DbWisdomSummonProbability::Binding() {
    using Row = DbWisdomSummonProbability;
    static const platform::nrbf::RowBinding<Row> binding{"DbWisdomSummonProbability",
                                                         "WisdomSummonProbability",
                                                         {{"Id", &Row::Id},
                                                          {"Heroic5", &Row::Heroic5},
                                                          {"Legendary1", &Row::Legendary1},
                                                          {"Legendary2", &Row::Legendary2},
                                                          {"Legendary3", &Row::Legendary3},
                                                          {"Legendary4", &Row::Legendary4},
                                                          {"Legendary5", &Row::Legendary5},
                                                          {"Mythic1", &Row::Mythic1},
                                                          {"Mythic2", &Row::Mythic2},
                                                          {"Mythic3", &Row::Mythic3},
                                                          {"Mythic4", &Row::Mythic4},
                                                          {"Mythic5", &Row::Mythic5}}};
    return binding;
}

std::int32_t DbWisdomSummonProbability::GetPr(std::int32_t idx) const {
    // Keeps the array access in bounds; an index outside 0 to 10 counts as a weight of 0.
    if (idx < 0 || idx >= kGrades) return 0;
    return this->*kWeights[static_cast<std::size_t>(idx)];
}

FullGradeType DbWisdomSummonProbability::GetGrade(std::int32_t choose) const {
    std::int32_t idx = 0;
    // The sum is 64-bit, so eleven 32-bit weights cannot overflow it.
    std::int64_t sum = GetPr(0);
    // With Heroic5 at 500000 and Legendary1 at 300000, a draw of 600000 passes the first sum,
    // stops at 800000 and gives Legendary1.
    while (sum < choose) {
        // The index is raised and tested before its weight is added, so a row whose total lies
        // below the draw ends in an exception, not in a grade past Mythic5.
        if (++idx >= kGrades) {
            throw std::out_of_range("WisdomSummonProbability " + std::to_string(Id) + " totals " +
                                    std::to_string(sum) + ", below the draw " + std::to_string(choose));
        }
        sum += GetPr(idx);
    }
    // Works because the full grades from Heroic5 to Mythic5 are taken to have consecutive values.
    return static_cast<FullGradeType>(static_cast<std::int32_t>(FullGradeType::Heroic5) + idx);
}

// The draw runs from 0 to 999,999 and must not pass Mythic5.
std::vector<RowProblem> DbWisdomSummonProbability::CheckRows(const RowList<DbWisdomSummonProbability>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::int64_t total = 0;
        for (std::int32_t idx = 0; idx < kGrades; ++idx) {
            const std::int32_t weight = rows[i]->GetPr(idx);
            // Tested apart from the total, since a negative weight could be balanced by a larger
            // one and still sum to 1000000. The column name stays empty here, so the report points
            // at the row.
            if (weight < 0) problems.push_back({i, "", "a weight is below 0"});
            total += weight;
        }
        // Both directions count: a smaller total could leave high draws without a grade, and a
        // larger one would put the last part of the weights beyond the highest draw.
        if (total != 1'000'000) problems.push_back({i, "", "the weights total " + std::to_string(total) + "; they must total 1000000"});
    }
    return problems;
}

// Looks for a row of odds for each wisdom level, so the level table must be loaded before this
// runs.
std::vector<std::string> DbWisdomSummonProbability::CheckLinks() { return MissingWisdomLevels<DbWisdomSummonProbability>(); }

DesignTable DbWisdomSummonProbabilityEntry() {
    return RuledTable<DbWisdomSummonProbability>();
}

}  // namespace Data
