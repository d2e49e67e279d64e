/*
 * Moves the attendance calendar on when the month or day changes.
 */
#include "userdata/DbUserAttend.h"

#include "userdata/ListInPlace.h"

namespace Data {

void DbUserAttend::HandleDayDiff(platform::DateTime now, int) {
    if (CurrentMonth.Value() != now.Month()) {
        InPlace(Rewarded).clear();
        CurrentMonth.SetValue(now.Month());
    }
    // Checked apart from the month: going from 31 January to 1 February runs both blocks.
    if (Today.Value() != now.Day()) {
        Today.SetValue(now.Day());
        Year = now.Year();
    }
}

}  // namespace Data
