/*
 * Holds the wisdom level and experience, and reopens the free and ad rewards once the calendar day
 * has moved past the recorded reset date.
 */
#include "userdata/DbUserWisdom.h"

#include "core/Define.h"
#include "userdata/SnapshotHooks.h"

namespace Data {

DbUserWisdom::DbUserWisdom(std::int32_t level, std::int64_t exp, bool isFreeRewarded, bool isAdRewarded)
    : Level(level, Id(), this),
      Exp(exp, Id(), this),
      IsFreeRewarded(isFreeRewarded, Id(), this),
      IsAdRewarded(isAdRewarded, Id(), this) {}

void DbUserWisdom::HandleDayDiff(platform::DateTime now, int) {
    const platform::DateTime reset = SnapshotDates().Call(&ISnapshotDates::WisdomResetDate);
    if (Define::GetDayDiff(reset, now) >= 1) {
        IsFreeRewarded.SetValue(false);
        IsAdRewarded.SetValue(false);
    }
    // Recorded on every call, even when no flag was cleared.
    SnapshotDates().Call(&ISnapshotDates::SetWisdomResetDate, now);
}

}  // namespace Data
