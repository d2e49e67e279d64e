/*
 * Works out from a start stamp and a clock reading whether a voice has ended and where it is.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

bool VoiceTiming::Finished(double now) const {
    if (length <= 0) return true;
    return !loop && startTime + (now - startedAt) >= length;
}

float VoiceTiming::Position(double now) const {
    if (Finished(now)) return 0;
    const double elapsed = startTime + (now - startedAt);
    // A loop started 1.5 s into a 2 s clip is at 0.5 s one second later.
    return static_cast<float>(loop ? std::fmod(elapsed, static_cast<double>(length)) : elapsed);
}

}  // namespace engine
