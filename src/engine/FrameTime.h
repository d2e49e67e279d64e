#pragma once

#include <cstdint>

namespace engine {

// The clock readings of one frame, as the frame loop hands them to its systems.
struct FrameTime {
    std::int64_t frame = 0;       // this frame's number, from 1; between frames, the last one's
    double time = 0;              // scaled seconds since start, this frame included
    double unscaledTime = 0;      // real seconds since start, background time included
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
};

}  // namespace engine
