/*
 * Keeps at most kMaxOfflineRewards entries by popping the front before it pushes, so the newest
 * entry is at the back.
 */
#include "userdata/UserLog.h"

#include <utility>

#include "core/ServerClock.h"

namespace Data {

void UserLog::Add(platform::TimeSpan away, std::vector<DbRewardBig> rewards) {
    if (offlineReward_.size() >= kMaxOfflineRewards) offlineReward_.pop_front();
    offlineReward_.push_back(OfflineReward{ServerClock::Now(), away, std::move(rewards)});
}

}  // namespace Data
