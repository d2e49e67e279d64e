#pragma once

#include <functional>

#include "engine/Component.h"
#include "services/AdsSetting.h"

namespace platform::ads {
class IMediationClient;
}

namespace Managers::Game {

// What a rewarded advertisement's payment touches outside the advertisements.
class IAdPayment {
public:
    virtual ~IAdPayment() = default;
    // The ad-removal item (CurrencyType AdSkip).
    virtual bool HasAdRemoval() const = 0;
    // Spends one ad-skip ticket; false when there is none.
    virtual bool TrySpendSkipTicket() = 0;
    virtual void CountAdWatch() = 0;
    // The local save after a watched advertisement.
    virtual void Save() = 0;
    // The player is told no advertisement is ready.
    virtual void ShowNotReady() = 0;
};

// Wallet, quests, the local save and the toast as the game has them.
class GamePayment final : public IAdPayment {
public:
    static constexpr int kNotReadyTextId = 200058;

    bool HasAdRemoval() const override;
    bool TrySpendSkipTicket() override;
    void CountAdWatch() override;
    void Save() override;
    void ShowNotReady() override;
};

// The game's one entry to rewarded advertisements, a component of the hub's object (Manager.Ad).
// It starts the facade when it starts.
class AdManager final : public engine::Component {
public:
    // Before the component starts.
    void Configure(platform::ads::IMediationClient& client, AdsSetting setting, IAdPayment& payment);

    // The ad-removal item or a spent ad-skip ticket pays at once; otherwise a loaded
    // advertisement is shown and afterAd runs one frame after it was watched to the end, then the
    // watch is counted and the game saved. Not ready: the toast, and nothing runs or is spent.
    void ShowAd(std::function<void()> afterAd);

    void Start() override;

private:
    void OnAdRewardCB(const std::function<void()>& afterAd);

    platform::ads::IMediationClient* client_ = nullptr;
    AdsSetting setting_;
    IAdPayment* payment_ = nullptr;
};

}  // namespace Managers::Game
