#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Data {

// What ForceHandleDayDiff passes for a day count of 0, so that a dated event is looked up even
// on the day of the last save.
inline constexpr int kForcedSameDay = -999;

inline int ForcedDayDiff(int dayDiff) { return dayDiff == 0 ? kForcedSameDay : dayDiff; }

// The first row, in table order, whose window StartDateCal .. StartDateCal + Duration days holds
// now, both ends included; none when no event runs.
template <class Table>
const Table* FindRunning(platform::DateTime now) {
    return Table::Get([now](const Table& row) {
        return row.StartDateCal <= now && now <= row.StartDateCal + platform::TimeSpan(row.Duration, 0, 0, 0);
    });
}

}  // namespace Data
