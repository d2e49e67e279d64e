#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "platform/ads/AdClient.h"

namespace Managers {

enum class REWARD_AD_TYPE { NORMAL = 0, MAX = 1 };
// PLAYING is never entered: showing and closing leave the state as it was.
enum class REWARD_AD_STATE { NONE = 0, LOADING = 1, LOAD_SUCCESS = 2, LOAD_FAIL = 3, PLAYING = 4 };

// What a rewarded slot hands on when its advertisement opens, closes or is watched to the end.
struct RewardSlotCallbacks {
    std::function<void()> open;
    std::function<void()> close;
    std::function<void()> complete;
};

// One rewarded advertisement unit and its load state. The client's rewarded object is shared by
// every slot (the first slot's zone id makes it). All of it runs on the main thread: post is
// how the client's callbacks, which may come on any thread, get there.
class MediationReward {
public:
    using Post = std::function<void(std::function<void()>)>;

    MediationReward(REWARD_AD_TYPE type, Post post) : type_(type), post_(std::move(post)) {}
    MediationReward(const MediationReward&) = delete;
    MediationReward& operator=(const MediationReward&) = delete;

    // Starts loading with the given zone id on the client's shared rewarded object.
    void Init(platform::ads::IMediationClient& client, std::shared_ptr<platform::ads::IRewardedAd>& shared,
              std::string zoneId, RewardSlotCallbacks callbacks);
    void Load();
    // A slot whose load failed loads again before it answers.
    REWARD_AD_STATE GetState();
    // Whether an advertisement went on the screen.
    bool Show();

    // Raised on every change of the state, never for a repeated one.
    const engine::Event<REWARD_AD_STATE>& StateChanged() const { return stateChanged_; }
    REWARD_AD_TYPE type() const { return type_; }

private:
    void SetState(REWARD_AD_STATE state);
    void Attach();
    // The client's callback, carried over to the main thread while the slot lives.
    std::function<void()> OnMain(void (MediationReward::*handler)());

    void OnLoaded() { SetState(REWARD_AD_STATE::LOAD_SUCCESS); }
    void OnFailed(const std::string& error);
    void OnShown();
    void OnCompleted();
    void OnSkipped();
    void OnClosed();

    REWARD_AD_TYPE type_;
    Post post_;
    REWARD_AD_STATE state_ = REWARD_AD_STATE::NONE;
    std::string id_;
    RewardSlotCallbacks callbacks_;
    std::shared_ptr<platform::ads::IRewardedAd> ad_;
    // An advertisement of this slot is on the screen: a failure then ends it unwatched.
    bool showing_ = false;
    engine::Event<REWARD_AD_STATE> stateChanged_;
    std::shared_ptr<MediationReward*> self_ = std::make_shared<MediationReward*>(this);
};

}  // namespace Managers
