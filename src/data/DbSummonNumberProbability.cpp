/*
 * Binds and checks the odds of the steps within a grade. CheckRows tests each row by itself, for
 * its number of entries and their total. CheckLinks then combines these odds with the grade odds:
 * a full grade counts as reachable when some summon level can draw its grade and the step's chance
 * is above 0, and both the weapon and the accessory table must have an item of it. Those three
 * tables must be loaded before CheckLinks.
 */
#include "data/DbSummonNumberProbability.h"

#include "data/DbAccessory.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbWeapon.h"

namespace Data {
namespace {

// Searches all summon levels for one where the grade has a chance above 0; a single such level is
// enough. The cast to an integer selects the GetPr that takes a grade index, not the one that
// takes a full grade.
bool GradeCanBeDrawn(GradeType grade) {
    return DbSummonGradeProbability::Get([&](const DbSummonGradeProbability& row) {
               return row.GetPr(static_cast<std::int32_t>(grade)) > 0;
           }) != nullptr;
}

template <class Item>
void MissingFullGrade(FullGradeType fullGrade, std::vector<std::string>& problems) {
    if (!Item::Get([&](const Item& item) { return item.FullGrade == fullGrade; })) {
        problems.push_back(Utils::EnumToString(fullGrade) + " can be summoned, but " +
                           Item::Binding().Schema().className + " has no item of it");
    }
}

}  // namespace

const platform::nrbf::RowBinding<DbSummonNumberProbability>& DbSummonNumberProbability::Binding() {
    static const platform::nrbf::RowBinding<DbSummonNumberProbability> binding{
        "DbSummonNumberProbability",
        "SummonNumberProbability",
        {{"Id", &DbSummonNumberProbability::Id}, {"Probability", &DbSummonNumberProbability::Probability}}};
    return binding;
}

// A row can get both findings below: four entries that add up to 900,000 are wrong in number and
// in total.
std::vector<RowProblem> DbSummonNumberProbability::CheckRows(const RowList<DbSummonNumberProbability>& rows) {
    std::vector<RowProblem> problems = EveryMemberKeyed(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Probability.size() != kSteps) {
            problems.push_back({i, "Probability",
                                "has " + std::to_string(rows[i]->Probability.size()) + " entries; a grade has " +
                                    std::to_string(kSteps) + " steps"});
        }
        Append(problems, CheckPerMillion(i, rows[i]->Probability, "Probability"));
    }
    return problems;
}

std::vector<std::string> DbSummonNumberProbability::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbSummonNumberProbability& row) {
        // A grade that no summon level offers needs no items, whatever its step odds are.
        if (!GradeCanBeDrawn(row.Id)) return;
        for (std::size_t step = 0; step < row.Probability.size(); ++step) {
            if (row.Probability[step] <= 0) continue;
            // Full grades run in blocks of five per grade, with step counted from 0: grade 2 and
            // step 3 give 2 * 5 + 3 = 13. This relies on the five entries CheckRows asks for,
            // since a sixth would land on the next grade's first value.
            const auto fullGrade =
                static_cast<FullGradeType>(static_cast<std::int32_t>(row.Id) * 5 + static_cast<std::int32_t>(step));
            MissingFullGrade<DbWeapon>(fullGrade, problems);
            MissingFullGrade<DbAccessory>(fullGrade, problems);
        }
    });
    return problems;
}

DesignTable DbSummonNumberProbabilityEntry() {
    return RuledTable<DbSummonNumberProbability>();
}

}  // namespace Data
