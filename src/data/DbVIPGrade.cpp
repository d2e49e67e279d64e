/*
 * Binds the table of VIP grades and their point goals, and checks that both numbers rise strictly
 * from row to row.
 */
#include "data/DbVIPGrade.h"

#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbVIPGrade>& DbVIPGrade::Binding() {
    static const platform::nrbf::RowBinding<DbVIPGrade> binding{
        "DbVIPGrade",
        "VIPGrade",
        {{"Id", &DbVIPGrade::Id}, {"Grade", &DbVIPGrade::Grade}, {"GoalPoint", &DbVIPGrade::GoalPoint}}};
    return binding;
}

// The VIP rules take the first row whose goal reaches the points, so the rows climb.
std::vector<RowProblem> DbVIPGrade::CheckRows(const RowList<DbVIPGrade>& rows) {
    std::vector<RowProblem> problems;
    // Starts at the second row, as the first has none before it; tables of no or one row pass.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i]->Grade <= rows[i - 1]->Grade) problems.push_back({i, "Grade", "is not above the grade of the row before"});
        // Equal goals are refused as well: with two rows at 100, a search for the first goal that
        // reaches the points would stop at the earlier row and leave the later grade out of reach.
        if (rows[i]->GoalPoint <= rows[i - 1]->GoalPoint) {
            problems.push_back({i, "GoalPoint", "is not above the goal of the row before"});
        }
    }
    return problems;
}

DesignTable DbVIPGradeEntry() {
    return RuledTable<DbVIPGrade>();
}

}  // namespace Data
