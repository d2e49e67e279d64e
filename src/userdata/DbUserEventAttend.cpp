/*
 * Keeps the attendance row in step with the event running at the given time: the row is cleared
 * when none runs, restarted when its id differs, and otherwise only the claim flag is recomputed.
 */
#include "userdata/DbUserEventAttend.h"

#include "core/Define.h"
#include "data/DbAttendEvent.h"
#include "userdata/EventWindow.h"

namespace Data {

void DbUserEventAttend::HandleDayDiff(platform::DateTime now, int dayDiff) {
    if (dayDiff == 0) return;
    const DbAttendEvent* running = FindRunning<DbAttendEvent>(now);
    if (!running) {
        if (CurrentId.Value() != 0) Restart(0, false);
        return;
    }
    if (running->Id != CurrentId.Value()) {
        Restart(running->Id, true);
        return;
    }
    // After 7 rewarded days the claim stays shut, even on a new day.
    CanRewarded.SetValue(Define::GetDayDiff(LastRewardedDate, now) >= 1 && RewardedCount.Value() < kEventDays);
}

void DbUserEventAttend::ForceHandleDayDiff(platform::DateTime now, int dayDiff) {
    HandleDayDiff(now, ForcedDayDiff(dayDiff));
}

void DbUserEventAttend::Restart(std::int32_t eventId, bool canRewarded) {
    CurrentId.SetValue(eventId);
    RewardedCount.SetValue(0);
    LastRewardedDate = platform::DateTime::MinValue();
    CanRewarded.SetValue(canRewarded);
}

}  // namespace Data
