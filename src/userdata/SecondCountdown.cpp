#include "userdata/SecondCountdown.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace Data {
namespace {

engine::Routine CountDown(std::int32_t& seconds, std::function<void()> done, std::shared_ptr<engine::LifeToken> life) {
    while (seconds > 0) {
        co_await engine::WaitForSecondsRealtime{1};
        // A return from the background may have lowered the count meanwhile.
        seconds = std::max(0, seconds - 1);
    }
    // Ended on its own: no longer running, and `done` may start it again.
    life->alive = false;
    if (done) done();
}

}  // namespace

void SecondCountdown::Start(std::int32_t& seconds, std::function<void()> done) {
    Stop();
    life_ = std::make_shared<engine::LifeToken>();
    engine::Engine::Current().scheduler().Start(CountDown(seconds, std::move(done), life_), {}, life_);
}

void SecondCountdown::Stop() {
    if (life_) life_->alive = false;
    life_.reset();
}

std::int64_t WholeSeconds(platform::TimeSpan span) { return span.ticks() / platform::TimeSpan::kTicksPerSecond; }

std::int32_t SecondsLeftAfter(std::int32_t left, platform::TimeSpan away) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, left - WholeSeconds(away)));
}

}  // namespace Data
