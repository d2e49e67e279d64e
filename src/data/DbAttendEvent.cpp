/*
 * Loads the dated events and sets a parsed start date beside the stored text. The base load comes
 * first, since the parsing pass runs over the rows it brought in. CheckRows looks at length and
 * rewards, while the date text is checked through the table entry.
 */
#include "data/DbAttendEvent.h"

#include "data/DbDate.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbAttendEvent>& DbAttendEvent::Binding() {
    using Row = DbAttendEvent;
    using platform::nrbf::ColumnSource;
    // StartDateCal is marked Filled because Load computes it from StartDate.
    static const platform::nrbf::RowBinding<Row> binding{"DbAttendEvent",
                                                         "AttendEvent",
                                                         {{"Id", &Row::Id},
                                                          {"StartDate", &Row::StartDate},
                                                          {"StartDateCal", &Row::StartDateCal, ColumnSource::Filled},
                                                          {"Duration", &Row::Duration},
                                                          {"RewardIds", &Row::RewardIds}}};
    return binding;
}

void DbAttendEvent::Load() {
    DbModel::Load();
    ForEach([](DbAttendEvent& row) { row.StartDateCal = ParseStartDate(row.StartDate); });
}

std::vector<RowProblem> DbAttendEvent::CheckRows(const RowList<DbAttendEvent>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Duration <= 0) problems.push_back({i, "Duration", "an event needs a length above 0"});
        RequireEntries(problems, i, "RewardIds", rows[i]->RewardIds.size(), 1, "a reward for the first check-in");
    }
    // An empty table passes, as the loop then reports nothing.
    return problems;
}

DesignTable DbAttendEventEntry() {
    // StartDate gets its own column check here, as CheckRows does not look at it.
    return RuledTable<DbAttendEvent>({{"StartDate", StartDateText}});
}

}  // namespace Data
