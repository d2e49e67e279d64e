/*
 * Keeps a server time and moves it forward by adding up step lengths in microseconds.
 */
#include "services/BackendClock.h"

#include <cmath>

#include "platform/time/TimeSpan.h"

namespace Managers {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;

}  // namespace

platform::DateTime BackendClock::NotKnown() {
    static const platform::DateTime notKnown(1945, 8, 15, 0, 0, 0, 0, platform::DateTimeKind::Utc);
    return notKnown;
}

bool BackendClock::IsKnown() const {
    const platform::DateTime mark = NotKnown();
    // Only the date is compared, so every time on 1945-08-15 counts as unknown.
    return !(now_.Year() == mark.Year() && now_.Month() == mark.Month() && now_.Day() == mark.Day());
}

void BackendClock::Set(platform::DateTime serverNow) {
    now_ = serverNow;
    elapsedMicros_ = 0;
}

void BackendClock::Step(double realSeconds) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!IsKnown() || !(realSeconds > 0)) return;
    elapsedMicros_ += std::llround(realSeconds * kMicrosPerSecond);
    // Fifty steps of 0.02 s reach exactly 1,000,000 and add nothing yet; the fifty-first adds a
    // second and leaves 20,000.
    if (elapsedMicros_ <= kMicrosPerSecond) return;
    now_ = now_ + platform::TimeSpan(0, 0, 0, 1);
    elapsedMicros_ -= kMicrosPerSecond;
}

}  // namespace Managers
