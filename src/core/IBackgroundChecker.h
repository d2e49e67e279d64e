#pragma once

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Utils {

// Something whose countdown must catch up with the time the game spent in the background, told
// by the background manager on every return with the time away and the server time.
class IBackgroundChecker {
public:
    virtual ~IBackgroundChecker() = default;
    virtual void WhenBackFromBackground(platform::TimeSpan time, platform::DateTime now) = 0;
};

}  // namespace Utils
