#pragma once

#include "platform/time/DateTime.h"

namespace Utils {

// Something with daily, weekly or monthly resets, run by the day-change manager at every save
// with the server time and the calendar days since the last server update.
class IDayDiffChecker {
public:
    virtual ~IDayDiffChecker() = default;
    virtual void HandleDayDiff(platform::DateTime now, int dayDiff) = 0;
};

}  // namespace Utils
