#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "services/MediationAdsManager.h"

namespace Managers {

// The facade over the advertisement implementation, a persistent single component. Every
// callback of the client is carried onto the main loop and runs one frame after it came, in the
// order the callbacks came. Each ShowReward is its own request: its actions are the ones run for
// the advertisement it showed, whatever is asked meanwhile.
class AdvertiseManager final : public engine::Component {
public:
    // The running one, or a new persistent object "AdvertiseManager" carrying it.
    static AdvertiseManager& Instance();

    // Once: the implementation over the client with the setting's ids.
    void Init(platform::ads::IMediationClient& client, AdsSetting setting);
    bool IsInit() const { return static_cast<bool>(ads_); }

    void ShowReward(REWARD_AD_TYPE type, std::function<void()> onOpen, std::function<void()> onClose,
                    std::function<void()> onRewarded);
    REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type);
    [[nodiscard]] engine::Subscription AddEventChangeRewardState(REWARD_AD_TYPE type,
                                                                 std::function<void(REWARD_AD_STATE)> handler);

    // Thread-safe: runs the action on the main loop, on the next frame at the earliest.
    void Post(std::function<void()> action);

    void Awake() override;
    void Update() override;

private:
    struct Request {
        std::function<void()> onOpen;
        std::function<void()> onClose;
        std::function<void()> onRewarded;
    };
    struct Queued {
        long long frame;
        std::function<void()> action;
    };

    void OnRewardOpen();
    void OnRewardClose();
    void OnRewardComplete();

    std::unique_ptr<IAdsManager> ads_;
    // The shown advertisements' requests, oldest first: the client plays one at a time and
    // reports each one's end before the next one's.
    std::deque<Request> requests_;
    std::mutex queueMutex_;
    std::vector<Queued> queue_;
    // The frame of the last drain, for posts from other threads, which cannot read the clock.
    std::atomic<long long> drained_ = 0;
    std::thread::id mainThread_;
    // Shared with posts from other threads, which may outlive the component.
    std::shared_ptr<AdvertiseManager*> self_ = std::make_shared<AdvertiseManager*>(this);
};

}  // namespace Managers
