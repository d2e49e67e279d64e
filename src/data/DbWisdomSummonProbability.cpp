#include "data/DbWisdomSummonProbability.h"

#include <array>
#include <stdexcept>
#include <string>

#include "data/TableChecks.h"

namespace Data {
namespace {

using Weight = std::int32_t DbWisdomSummonProbability::*;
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
    if (idx < 0 || idx >= kGrades) return 0;
    return this->*kWeights[static_cast<std::size_t>(idx)];
}

FullGradeType DbWisdomSummonProbability::GetGrade(std::int32_t choose) const {
    std::int32_t idx = 0;
    std::int64_t sum = GetPr(0);
    while (sum < choose) {
        if (++idx >= kGrades) {
            throw std::out_of_range("WisdomSummonProbability " + std::to_string(Id) + " totals " +
                                    std::to_string(sum) + ", below the draw " + std::to_string(choose));
        }
        sum += GetPr(idx);
    }
    return static_cast<FullGradeType>(static_cast<std::int32_t>(FullGradeType::Heroic5) + idx);
}

namespace {
const DesignTableRegistration<DbWisdomSummonProbability> registration;
}  // namespace

}  // namespace Data
