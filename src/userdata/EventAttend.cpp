/*
 * Copies the attendance record from its live row and builds a new row, with id 0 and owned by the
 * caller, from it.
 */
#include "userdata/EventAttend.h"

#include "userdata/DbUserEventAttend.h"

namespace Data {

void EventAttend::Set(const DbUserEventAttend& row) {
    currentId = row.CurrentId.Value();
    rewardedCount = row.RewardedCount.Value();
    lastRewardedDate = row.LastRewardedDate;
}

std::unique_ptr<DbUserEventAttend> EventAttend::ToRow() const {
    return std::make_unique<DbUserEventAttend>(0, currentId, rewardedCount, lastRewardedDate);
}

}  // namespace Data
