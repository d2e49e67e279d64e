/*
 * Keeps the event attendance in the save and ties it to its live row. The key list names, for each
 * value, the save key, the record's member and the row's field. A value added to the record needs
 * its entry there too, or the key list knows nothing of it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/time/DateTime.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved seven-day attendance event.
struct EventAttend {
    std::int32_t currentId = 0;
    std::int32_t rewardedCount = 0;
    platform::DateTime lastRewardedDate;

    static constexpr auto Keys() {
        return std::tuple{
            SaveField{"currentId", &EventAttend::currentId, &DbUserEventAttend::CurrentId},
            SaveField{"rewardedCount", &EventAttend::rewardedCount, &DbUserEventAttend::RewardedCount},
            SaveField{"lastRewardedDate", &EventAttend::lastRewardedDate, &DbUserEventAttend::LastRewardedDate}};
    }

    void Set(const DbUserEventAttend& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserEventAttend> ToRow() const { return RowFromRecord<DbUserEventAttend>(*this); }
    friend bool operator==(const EventAttend&, const EventAttend&) = default;
};

}  // namespace Data
