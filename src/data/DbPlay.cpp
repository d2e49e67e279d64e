/*
 * Reads the play tuning values and checks that every kind has its row and that the reset day is a
 * weekday.
 */
#include "data/DbPlay.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbPlay>& DbPlay::Binding() {
    static const platform::nrbf::RowBinding<DbPlay> binding{
        "DbPlay", "Play", {{"Id", &DbPlay::Id}, {"Value", &DbPlay::Value}}};
    return binding;
}

std::vector<RowProblem> DbPlay::CheckRows(const RowList<DbPlay>& rows) {
    std::vector<RowProblem> problems = EveryMemberKeyed(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Id != PlayType::TrainingGroundResetDay) continue;
        // Judged after truncation toward zero, so 6.9 counts as day 6 and passes, while 7 is
        // reported.
        const auto day = static_cast<std::int32_t>(rows[i]->Value);
        if (day < 0 || day > 6) {
            problems.push_back({i, "Value", "the reset day " + std::to_string(day) + " is no weekday from 0 to 6"});
        }
    }
    return problems;
}

DesignTable DbPlayEntry() {
    return RuledTable<DbPlay>();
}

}  // namespace Data
