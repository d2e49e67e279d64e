/*
 * Loads the rewards a check-in pays, turning each row's texts into Items, and reports events whose
 * RewardIds point at no row of this table.
 */
#include "data/DbAttendEventReward.h"

#include "data/DbRewardList.h"
#include "data/DbAttendEvent.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbAttendEventReward>& DbAttendEventReward::Binding() {
    static const platform::nrbf::RowBinding<DbAttendEventReward> binding{
        "DbAttendEventReward",
        "AttendEventReward",
        {{"Id", &DbAttendEventReward::Id}, {"Rewards", &DbAttendEventReward::Rewards}}};
    return binding;
}

void DbAttendEventReward::Load() {
    DbModel::Load();
    // This needs the rows already in place, so the base load must come first.
    ForEach([](DbAttendEventReward& row) { row.Items = ParseRewards(row.Rewards); });
}

// The events load just before this table, so the rewards they name are checked here.
std::vector<std::string> DbAttendEventReward::CheckLinks() {
    std::vector<std::string> problems;
    DbAttendEvent::ForEach([&](const DbAttendEvent& event) {
        for (std::int32_t id : event.RewardIds) {
            // An id listed twice in one event gives two problems, each naming the event row and
            // not a reward.
            if (!Have(id)) problems.push_back(RowName(event) + ": RewardIds names no reward " + std::to_string(id));
        }
    });
    return problems;
}

DesignTable DbAttendEventRewardEntry() {
    return RuledTable<DbAttendEventReward>({{"Rewards", RewardText}});
}

}  // namespace Data
