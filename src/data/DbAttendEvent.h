#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The dated attendance events.
class DbAttendEvent : public DbModel<DbAttendEvent> {
public:
    std::string StartDate;
    platform::DateTime StartDateCal;  // parsed from StartDate
    std::int32_t Duration = 0;        // days
    std::vector<std::int32_t> RewardIds;  // the DbAttendEventReward of the n-th check-in, from 0

    void Load() override;

    static std::vector<RowProblem> CheckRows(const RowList<DbAttendEvent>& rows);
    static const platform::nrbf::RowBinding<DbAttendEvent>& Binding();
};

}  // namespace Data
