#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdClient.h"

namespace engine {
class GameObject;
}

namespace platform::ads {

// The desktop has no advertisement network: this client "loads" on a later frame and plays a
// placeholder advertisement on a screen of its own, which counts down a few seconds and can be
// skipped. Tests script every outcome.
class LocalAdClient final : public IMediationClient {
public:
    // How a shown advertisement ends: on the placeholder screen, or at once as scripted.
    enum class Play { Screen, Complete, Skip, Fail };
    struct Script {
        bool initSucceeds = true;
        bool loadSucceeds = true;
        Play play = Play::Screen;
        // How long the placeholder runs before it counts as watched, in real seconds.
        float seconds = 3.f;
    };

    // The placeholder screen's object and its parts, for tests and the headless run.
    static constexpr const char* kScreenName = "AdPlaceholder";
    static constexpr const char* kSkipPath = "Panel/B_Skip";
    static constexpr const char* kCountdownPath = "Panel/T_Countdown";

    Script script;

    void Initialize(const std::string& appKey, std::function<void(bool)> done) override;
    void SetDebug(bool on) override;
    std::shared_ptr<IRewardedAd> CreateRewarded(const std::string& zoneId) override;

    int shows() const { return *shows_; }

private:
    std::shared_ptr<int> shows_ = std::make_shared<int>(0);
};

}  // namespace platform::ads
