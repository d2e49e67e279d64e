#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "data/DbReward.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Data {

// The offline rewards collected since the program started; never saved.
class UserLog {
public:
    static constexpr std::size_t kMaxOfflineRewards = 20;

    struct OfflineReward {
        platform::DateTime time;  // server time when the rewards were taken
        platform::TimeSpan away;
        std::vector<DbRewardBig> rewards;
    };

    // Appends the rewards of a time away at the current server time, dropping the oldest entry
    // once the log is full.
    void Add(platform::TimeSpan away, std::vector<DbRewardBig> rewards);

    const std::deque<OfflineReward>& offlineReward() const { return offlineReward_; }

private:
    std::deque<OfflineReward> offlineReward_;
};

}  // namespace Data
