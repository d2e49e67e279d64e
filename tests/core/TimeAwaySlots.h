#pragma once

#include <functional>
#include <vector>

#include "core/TimeAwayHooks.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace CoreTest {

// Stands in for the checkers the background and day-change managers register and for the backend
// connection's times while it lives. Unset, there are no checkers, no update is known and the
// time away is dropped.
class TimeAwaySlots final : public Managers::Base::ITimeAwayCheckers, public Managers::Base::IBackendTimes {
public:
    TimeAwaySlots() {
        Managers::Base::TimeAwayCheckers().Install(*this);
        Managers::Base::BackendTimes().Install(*this);
    }
    ~TimeAwaySlots() override {
        Managers::Base::TimeAwayCheckers().Uninstall();
        Managers::Base::BackendTimes().Uninstall();
    }
    TimeAwaySlots(const TimeAwaySlots&) = delete;
    TimeAwaySlots& operator=(const TimeAwaySlots&) = delete;

    std::vector<Utils::IBackgroundChecker*> BackgroundCheckers() const override {
        return backgroundCheckers ? backgroundCheckers() : std::vector<Utils::IBackgroundChecker*>{};
    }
    std::vector<Utils::IDayDiffChecker*> DayDiffCheckers() const override {
        return dayDiffCheckers ? dayDiffCheckers() : std::vector<Utils::IDayDiffChecker*>{};
    }
    platform::DateTime LastUpdatedTime() const override { return lastUpdatedTime; }
    void SetBackgroundTime(platform::TimeSpan away) override {
        if (setBackgroundTime) setBackgroundTime(away);
    }

    std::function<std::vector<Utils::IBackgroundChecker*>()> backgroundCheckers;
    std::function<std::vector<Utils::IDayDiffChecker*>()> dayDiffCheckers;
    platform::DateTime lastUpdatedTime;
    std::function<void(platform::TimeSpan)> setBackgroundTime;
};

}  // namespace CoreTest
