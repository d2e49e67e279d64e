/*
 * Draws an ability grade by weighted odds. GetRandomGrade picks a number below kTotal, and
 * GetGrade walks the grades in enum order, adding up their probabilities until the sum passes it.
 * CheckRows holds the table to the total that this walk relies on.
 */
#include "data/DbAbilityOptionSummon.h"

#include <stdexcept>

#include "engine/Random.h"

namespace Data {

const platform::nrbf::RowBinding<DbAbilityOptionSummon>& DbAbilityOptionSummon::Binding() {
    static const platform::nrbf::RowBinding<DbAbilityOptionSummon> binding{
        "DbAbilityOptionSummon",
        "AbilityOptionSummon",
        {{"Id", &DbAbilityOptionSummon::Id}, {"Probability", &DbAbilityOptionSummon::Probability}}};
    return binding;
}

// The draw passes every grade's row and must end by the last.
std::vector<RowProblem> DbAbilityOptionSummon::CheckRows(const RowList<DbAbilityOptionSummon>& rows) {
    std::vector<RowProblem> problems = EveryMemberKeyed(rows);
    // Summed in 64 bits, so that oversized probabilities cannot wrap around to a total that looks
    // right.
    std::int64_t total = 0;
    for (const DbAbilityOptionSummon* row : rows) total += row->Probability;
    if (total != kTotal) {
        problems.push_back({kWholeTable, "Probability", "the grades total " + std::to_string(total) + "; they must total " +
                                                             std::to_string(kTotal)});
    }
    return problems;
}

GradeType DbAbilityOptionSummon::GetRandomGrade() { return GetGrade(engine::Random::Shared().Range(0, kTotal)); }

GradeType DbAbilityOptionSummon::GetGrade(std::int32_t draw) {
    std::int64_t sum = 0;
    for (const auto& member : Utils::EnumMembers<GradeType>()) {
        const DbAbilityOptionSummon* row = Get(member.value);
        if (!row) throw std::logic_error("DbAbilityOptionSummon has no row for " + std::string(member.name));
        sum += row->Probability;
        // Strictly above, because draws start at 0: with odds of 600,000 then 300,000, draw
        // 599,999 gives the first grade and 600,000 the second. A grade with probability 0 is
        // passed over.
        if (sum > draw) return member.value;
    }
    throw std::logic_error("DbAbilityOptionSummon totals " + std::to_string(sum) + ", too little for the draw " +
                           std::to_string(draw));
}

DesignTable DbAbilityOptionSummonEntry() {
    return RuledTable<DbAbilityOptionSummon>();
}

}  // namespace Data
