#pragma once

#include <cstdint>

#include "core/IDayDiffChecker.h"
#include "data/ControllerField.h"
#include "data/DbField.h"
#include "data/DbUserModel.h"

namespace Data {

// The seven-day attendance event running between two dates (DbAttendEvent).
class DbUserEventAttend : public DbUserModel<DbUserEventAttend>, public Utils::IDayDiffChecker {
public:
    static constexpr std::int32_t kEventDays = 7;

    DbUserEventAttend() = default;
    // From the save.
    DbUserEventAttend(std::int32_t id, std::int32_t currentId, std::int32_t rewardedCount,
                      platform::DateTime lastRewardedDate)
        : DbUserModel(id),
          CurrentId(currentId, id, this),
          RewardedCount(rewardedCount, id, this),
          LastRewardedDate(lastRewardedDate) {}

    // The running event's id; 0 when none runs.
    DbField<std::int32_t> CurrentId{0, Id(), this};
    // Days of the event already rewarded, 0 to 7.
    DbField<std::int32_t> RewardedCount{0, Id(), this};
    // Server time of the last claim; the zero date before any.
    platform::DateTime LastRewardedDate;
    // A reward can be claimed now; not saved.
    ControllerField<bool> CanRewarded{false};

    Rows AdjustDataModification(Rows saved) override { return saved; }

    // Takes up a new event, ends a finished one, or opens today's claim. A day count of 0 does
    // nothing.
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;
    // The same, also on the day of the last save; used at login.
    void ForceHandleDayDiff(platform::DateTime now, int dayDiff);

protected:
    Rows GetInitials() override { return OneRow(); }

private:
    void Restart(std::int32_t eventId, bool canRewarded);
};

}  // namespace Data
