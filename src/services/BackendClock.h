#pragma once

#include <cstdint>

#include "core/ServerClock.h"
#include "platform/time/DateTime.h"

namespace Managers {

// The game's clock: the backend service's UTC time, read at login and advanced by whole seconds
// at the engine's fixed steps in real time. Until the first read it shows 1945-08-15, the mark of
// a time not yet known, and stands still.
class BackendClock final : public IServerTimeSource {
public:
    static platform::DateTime NotKnown();

    platform::DateTime Now() const override { return now_; }
    bool IsKnown() const;

    // The service's time; the accumulated fraction of a second starts again.
    void Set(platform::DateTime serverNow);
    // One fixed step of the given real length: at most one second is added, once the steps since
    // the last second add up to more than one.
    void Step(double realSeconds);

private:
    platform::DateTime now_ = NotKnown();
    // Microseconds, so that fifty steps of 0.02 s add up to exactly one second.
    std::int64_t elapsedMicros_ = 0;
};

}  // namespace Managers
