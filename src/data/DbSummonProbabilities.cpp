/*
 * Holds the shared check that a set of chances makes up a full million, and the bindings, entries
 * and remaining lookups of the three grade odds tables. GradeOdds::CheckRows calls CheckPerMillion
 * for each row, and the step odds of DbSummonNumberProbability use it too. The skill odds have a
 * further check against DbSkill::GradeToSkills, which must be filled before it runs.
 */
#include "data/DbSummonProbabilities.h"

#include <numeric>

#include "data/DbSkill.h"

namespace Data {

std::vector<RowProblem> CheckPerMillion(std::size_t row, const std::vector<std::int32_t>& chances,
                                        const std::string& column) {
    std::vector<RowProblem> problems;
    for (std::int32_t chance : chances) {
        // The first negative chance ends the check, so the result holds at most one finding and
        // the total is not judged as well. This also catches a row such as 1,000,001 and -1, whose
        // total would be right.
        if (chance < 0) {
            problems.push_back({row, column, "a chance of " + std::to_string(chance) + " is below 0"});
            return problems;
        }
    }
    // The 64-bit start value makes the whole sum 64-bit; with a plain 0, two chances of
    // 2,000,000,000 would overflow. An empty list adds up to 0 and is reported.
    const std::int64_t total = std::accumulate(chances.begin(), chances.end(), std::int64_t{0});
    if (total != kPerMillion) {
        problems.push_back(
            {row, column, "the chances add up to " + std::to_string(total) + ", not " + std::to_string(kPerMillion)});
    }
    return problems;
}

// Only the first full grade of each block of five carries the grade's chance: 10 gives GetPr(2),
// which is Rare, while 13 gives 0. The integer argument picks the inherited overload, so this does
// not call itself.
std::int32_t DbSummonGradeProbability::GetPr(FullGradeType grade) const {
    const auto value = static_cast<std::int32_t>(grade);
    return value % 5 == 0 ? GetPr(value / 5) : 0;
}

std::vector<std::string> DbSummonSkillProbability::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbSummonSkillProbability& row) {
        for (const auto& grade : Utils::EnumMembers<GradeType>()) {
            // A grade absent from the map and a grade with an empty list both count as having no
            // skills. The end() test below must stay ahead of the access to second.
            const auto skills = DbSkill::GradeToSkills.find(grade.value);
            if (row.GetPr(grade.value) > 0 && (skills == DbSkill::GradeToSkills.end() || skills->second.empty())) {
                problems.push_back("row " + std::to_string(row.Id) + ": " + std::string(grade.name) +
                                   " can be drawn, but DbSkill has no skill of that grade");
            }
        }
    });
    return problems;
}

const platform::nrbf::RowBinding<DbSummonGradeProbability>& DbSummonGradeProbability::Binding() {
    static const auto binding = MakeBinding("DbSummonGradeProbability", "SummonGradeProbability");
    return binding;
}

const platform::nrbf::RowBinding<DbSummonSkillProbability>& DbSummonSkillProbability::Binding() {
    static const auto binding = MakeBinding("DbSummonSkillProbability", "SummonSkillProbability");
    return binding;
}

const platform::nrbf::RowBinding<DbSummonNecklaceProbability>& DbSummonNecklaceProbability::Binding() {
    static const auto binding = MakeBinding("DbSummonNecklaceProbability", "SummonNecklaceProbability");
    return binding;
}

DesignTable DbSummonGradeProbabilityEntry() {
    return RuledTable<DbSummonGradeProbability>();
}

DesignTable DbSummonSkillProbabilityEntry() {
    return RuledTable<DbSummonSkillProbability>();
}

DesignTable DbSummonNecklaceProbabilityEntry() {
    return RuledTable<DbSummonNecklaceProbability>();
}

}  // namespace Data
