#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/time/DateTime.h"
#include "userdata/SaveRecord.h"

namespace Data {

class DbUserEventAttend;

// The saved seven-day attendance event.
struct EventAttend {
    std::int32_t currentId = 0;
    std::int32_t rewardedCount = 0;
    platform::DateTime lastRewardedDate;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"currentId", &EventAttend::currentId},
                          SaveKey{"rewardedCount", &EventAttend::rewardedCount},
                          SaveKey{"lastRewardedDate", &EventAttend::lastRewardedDate}};
    }

    void Set(const DbUserEventAttend& row);
    std::unique_ptr<DbUserEventAttend> ToRow() const;
    friend bool operator==(const EventAttend&, const EventAttend&) = default;
};

}  // namespace Data
