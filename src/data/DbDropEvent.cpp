/*
 * Answers whether the drop event and its shop are running, and how long the shop has left. Load
 * adds a parsed start to each row, and both windows and the countdown are measured from it, so
 * they mean something only after Load. The window checks take the time from the caller, while the
 * countdown works at the server time.
 */
#include "data/DbDropEvent.h"

#include "core/ServerClock.h"
#include "data/DbDate.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbDropEvent>& DbDropEvent::Binding() {
    using Row = DbDropEvent;
    using platform::nrbf::ColumnSource;
    static const platform::nrbf::RowBinding<Row> binding{"DbDropEvent",
                                                         "DropEvent",
                                                         {{"Id", &Row::Id},
                                                          {"StartDate", &Row::StartDate},
                                                          {"StartDateCal", &Row::StartDateCal, ColumnSource::Filled},
                                                          {"DropDuration", &Row::DropDuration},
                                                          {"ShopDuration", &Row::ShopDuration}}};
    return binding;
}

void DbDropEvent::Load() {
    DbModel::Load();
    // The base load must come first, since it supplies the texts parsed here.
    ForEach([](DbDropEvent& row) { row.StartDateCal = ParseStartDate(row.StartDate); });
}

// A start on the 1st with ShopDuration 14 ends at midnight as the 15th begins.
platform::DateTime DbDropEvent::ShopEnd() const { return StartDateCal + platform::TimeSpan(ShopDuration, 0, 0, 0); }

// Both ends are inclusive, so the shop is still open at the exact moment of ShopEnd.
bool DbDropEvent::IsShopOpen(platform::DateTime now) const { return StartDateCal <= now && now <= ShopEnd(); }

bool DbDropEvent::IsDropping(platform::DateTime now) const {
    return StartDateCal <= now && now <= StartDateCal + platform::TimeSpan(DropDuration, 0, 0, 0);
}

std::string DbDropEvent::GetLeftTime() const { return GetLeftTimeText(ShopEnd()); }

std::int32_t DbDropEvent::GetNextUpdateSeconds() const {
    // The Data:: prefix is needed: the bare name would find this member, which takes no argument.
    return Data::GetNextUpdateSeconds(ShopEnd() - ServerClock::Now());
}

// The shop outlasts the drops, and both run for some days.
std::vector<RowProblem> DbDropEvent::CheckRows(const RowList<DbDropEvent>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->DropDuration <= 0) problems.push_back({i, "DropDuration", "an event needs a length above 0"});
        // Equal lengths pass, so a shop may close together with the drops.
        if (rows[i]->ShopDuration < rows[i]->DropDuration) problems.push_back({i, "ShopDuration", "ends before the drops"});
    }
    return problems;
}

DesignTable DbDropEventEntry() {
    return RuledTable<DbDropEvent>({{"StartDate", StartDateText}});
}

}  // namespace Data
