/*
 * Builds one rewarded slot per zone id, starts the mediation client and loads the slots once the
 * client reports success. Before Init there are no slots, so showing answers false, the state is
 * NONE and a subscription comes back empty. A slot's position in the list equals the number of its
 * REWARD_AD_TYPE.
 */
#include "services/MediationAdsManager.h"

#include <utility>

#include "engine/Log.h"

namespace Managers {

const std::string& AdsIds::GetID() const {
#ifdef __ANDROID__
    return aos_ID;
#else
    return ios_ID;
#endif
}

MediationAdsManager::MediationAdsManager(platform::ads::IMediationClient& client, AdsSetting setting,
                                         MediationReward::Post post)
    : client_(client), setting_(std::move(setting)), post_(std::move(post)) {}

void MediationAdsManager::Init(RewardSlotCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    for (std::size_t i = 0; i < setting_.rewardID.size(); ++i) {
        rewards_.push_back(std::make_unique<MediationReward>(static_cast<REWARD_AD_TYPE>(i), post_));
    }
    // The answer is carried over by post, and the weak pointer is locked only inside the posted
    // task, so an answer that comes after this manager is gone does nothing.
    client_.Initialize(setting_.adAppKey.GetID(), [post = post_, alive = std::weak_ptr(self_)](bool success) {
        post([alive, success] {
            if (const auto self = alive.lock()) (**self).OnInitialized(success);
        });
    });
}

void MediationAdsManager::OnInitialized(bool success) {
    engine::Log::Info("onInitialized callback : ", success ? "True" : "False");
    if (!success) return;
    client_.SetDebug(true);
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        // rewardedAd_ goes in by reference: the first slot fills it and the later ones find it
        // set.
        rewards_[i]->Init(client_, rewardedAd_, setting_.rewardID[i].GetID(), callbacks_);
    }
}

MediationReward* MediationAdsManager::Slot(REWARD_AD_TYPE type) {
    const auto index = static_cast<std::size_t>(type);
    // With a single zone id, MAX is index 1 in a list of size 1 and gives null.
    return index < rewards_.size() ? rewards_[index].get() : nullptr;
}

bool MediationAdsManager::ShowReward(REWARD_AD_TYPE type) {
    MediationReward* slot = Slot(type);
    return slot && slot->Show();
}

REWARD_AD_STATE MediationAdsManager::GetRewardState(REWARD_AD_TYPE type) {
    MediationReward* slot = Slot(type);
    return slot ? slot->GetState() : REWARD_AD_STATE::NONE;
}

engine::Subscription MediationAdsManager::AddChangeRewardState(REWARD_AD_TYPE type,
                                                               std::function<void(REWARD_AD_STATE)> handler) {
    MediationReward* slot = Slot(type);
    return slot ? slot->StateChanged().Subscribe(std::move(handler)) : engine::Subscription();
}

}  // namespace Managers
