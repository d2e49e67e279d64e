#pragma once

#include "engine/FrameTime.h"
#include "engine/Scheduler.h"

namespace RulesTest {

// A scheduler on a test clock of its own, moved on one frame at a time.
class SteppedScheduler : public engine::Scheduler {
public:
    SteppedScheduler() { SetClock(&clock_); }
    SteppedScheduler(const SteppedScheduler&) = delete;
    SteppedScheduler& operator=(const SteppedScheduler&) = delete;

    // Moves the clock on by the seconds in one frame and runs the routines due.
    void Advance(double seconds) {
        ++clock_.frame;
        clock_.time += seconds;
        clock_.unscaledTime += seconds;
        clock_.deltaTime = clock_.unscaledDeltaTime = static_cast<float>(seconds);
        Tick(clock_);
    }

private:
    engine::FrameTime clock_;
};

}  // namespace RulesTest
