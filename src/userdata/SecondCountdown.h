#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "platform/time/TimeSpan.h"

namespace Data {

// A count of seconds lowered by one every real second on the engine's scheduler, as the shelf
// and free-passion timers run. The count lives in the row that owns this; the routine stops for
// good when the countdown is stopped or destroyed, so it never touches a row that is gone.
class SecondCountdown {
public:
    SecondCountdown() = default;
    ~SecondCountdown() { Stop(); }
    SecondCountdown(const SecondCountdown&) = delete;
    SecondCountdown& operator=(const SecondCountdown&) = delete;

    // Stops a running countdown, then counts `seconds` down to 0 and calls `done` there. A count
    // already at 0 or below ends at once.
    void Start(std::int32_t& seconds, std::function<void()> done = {});
    void Stop();
    bool IsRunning() const { return life_ && life_->alive; }

private:
    std::shared_ptr<engine::LifeToken> life_;
};

// The seconds left once the whole seconds of `away` have passed, never below 0.
std::int32_t SecondsLeftAfter(std::int32_t left, platform::TimeSpan away);
// The whole seconds of a span, truncated toward zero.
std::int64_t WholeSeconds(platform::TimeSpan span);

}  // namespace Data
