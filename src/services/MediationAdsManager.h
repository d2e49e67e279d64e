#pragma once

#include <memory>
#include <vector>

#include "services/AdsSetting.h"
#include "services/MediationReward.h"

namespace Managers {

// What the advertisement facade asks of an implementation over a mediation client. The game
// shows rewarded advertisements only.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void Init(RewardSlotCallbacks callbacks) = 0;
    virtual void Release() = 0;
    // Whether an advertisement went on the screen.
    virtual bool ShowReward(REWARD_AD_TYPE type) = 0;
    virtual REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type) = 0;
    [[nodiscard]] virtual engine::Subscription AddChangeRewardState(REWARD_AD_TYPE type,
                                                                    std::function<void(REWARD_AD_STATE)> handler) = 0;
};

// The implementation over the mediation client: one rewarded slot per zone id of the setting,
// loaded once the client reports a successful start. A client that failed to start leaves every
// slot in NONE until the next start.
class MediationAdsManager final : public IAdsManager {
public:
    MediationAdsManager(platform::ads::IMediationClient& client, AdsSetting setting, MediationReward::Post post);

    void Init(RewardSlotCallbacks callbacks) override;
    void Release() override {}
    bool ShowReward(REWARD_AD_TYPE type) override;
    REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type) override;
    engine::Subscription AddChangeRewardState(REWARD_AD_TYPE type,
                                              std::function<void(REWARD_AD_STATE)> handler) override;

private:
    void OnInitialized(bool success);
    MediationReward* Slot(REWARD_AD_TYPE type);

    platform::ads::IMediationClient& client_;
    AdsSetting setting_;
    MediationReward::Post post_;
    RewardSlotCallbacks callbacks_;
    std::vector<std::unique_ptr<MediationReward>> rewards_;
    std::shared_ptr<platform::ads::IRewardedAd> rewardedAd_;
    std::shared_ptr<MediationAdsManager*> self_ = std::make_shared<MediationAdsManager*>(this);
};

}  // namespace Managers
