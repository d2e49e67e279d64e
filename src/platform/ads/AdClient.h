#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::ads {

// What a rewarded advertisement object reports. A client may call these on any thread.
struct RewardedCallbacks {
    std::function<void()> loaded;
    std::function<void()> shown;
    std::function<void(std::string error)> failed;
    std::function<void()> completed;
    std::function<void()> skipped;
    std::function<void()> closed;
};

// One rewarded advertisement unit of the mediation client.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    // Replaces the callbacks; the object keeps only the last set.
    virtual void SetCallbacks(RewardedCallbacks callbacks) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// The advertisement mediation client: started once with the app key, then makes the rewarded
// objects by zone id (the id of the advertisement unit).
class IMediationClient {
public:
    virtual ~IMediationClient() = default;
    // done gets whether the client started; it may come on any thread.
    virtual void Initialize(const std::string& appKey, std::function<void(bool)> done) = 0;
    virtual void SetDebug(bool on) = 0;
    virtual std::shared_ptr<IRewardedAd> CreateRewarded(const std::string& zoneId) = 0;
};

}  // namespace platform::ads
