#pragma once

#include "engine/FrameTime.h"

namespace engine {

// The frame loop's clock settings and readings.
struct TimeState {
    FrameTime frame;
    float timeScale = 1.f;
    int targetFrameRate = 60;
    float fixedDeltaTime = 0.02f;
    // A long stall (or time in the background) never turns into one huge scaled step.
    float maximumDeltaTime = 1.f / 3.f;
};

// Static view of the running engine's clock, for game code.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float fixedDeltaTime();
    static long long frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
