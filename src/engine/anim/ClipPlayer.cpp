/*
 * Moves its own copy of a clip through time and fires the events it passes. Advance splits a step
 * at the ends of rounds and hands each piece to FireBetween. Start raises a generation counter, by
 * which FireBetween notices that a handler restarted the player, and Advance then drops the rest
 * of the step.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A long stall over a short looping clip fires this many rounds; the rest are skipped.
constexpr int kMaxRoundsPerStep = 8;

}  // namespace

void ClipPlayer::Start(const ClipDescriptor& clip, float time) {
    clip_ = clip;
    // FireBetween walks the events in this order; the stable sort keeps events of equal time as
    // the clip lists them.
    std::stable_sort(clip_.events.begin(), clip_.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    time_ = std::clamp(time, 0.f, std::max(0.f, clip_.length));
    rounds_ = 0;
    startIncluded_ = true;
    playing_ = true;
    ++generation_;
}

float ClipPlayer::normalizedTime() const {
    if (clip_.length <= 0) return playing_ ? 1.f : 0.f;
    return static_cast<float>(rounds_) + time_ / clip_.length;
}

bool ClipPlayer::FireBetween(float from, float to, bool fromIncluded, const Fire& fire) {
    const unsigned generation = generation_;
    for (const ClipEvent& event : clip_.events) {
        // Leaving out the start avoids firing twice: with steps 0 to 0.2 and 0.2 to 0.4, an event
        // at 0.2 fires in the first only.
        const bool after = fromIncluded ? event.time >= from : event.time > from;
        if (!after || event.time > to) continue;
        const ClipEvent copy = event;  // the handler may restart the player, which replaces the clip
        fire(copy);
        if (generation != generation_ || !playing_) return false;
    }
    return true;
}

bool ClipPlayer::Advance(float step, const Fire& fire) {
    // Until the first step startIncluded_ keeps finished() false, so a non-looping clip of length
    // 0 still fires its events at 0 and ends once.
    if (!playing_ || step <= 0 || finished()) return false;
    const float length = std::max(0.f, clip_.length);
    const bool loops = clip_.loop && length > 0;
    bool roundEnded = false;
    float remaining = step;
    while (true) {
        const float from = time_;
        const float to = std::min(length, from + remaining);
        const bool included = startIncluded_;
        // Cleared before any event fires, so that a Start from a handler can set it again.
        startIncluded_ = false;
        remaining -= to - from;
        time_ = to;
        if (!FireBetween(from, to, included, fire)) return roundEnded;
        if (to < length) return roundEnded;
        roundEnded = true;
        if (!loops) return true;
        // Into the next round: its events at 0 fire again.
        ++rounds_;
        time_ = 0;
        startIncluded_ = true;
        if (remaining <= 0) return true;
        // A 10.2 s step over a 0.5 s loop leaves 9.7 s after the first round, above the limit of 4
        // s, so about 0.2 s is kept. The position stays right, but the skipped rounds are not
        // counted in rounds_.
        if (remaining > length * kMaxRoundsPerStep) remaining = std::fmod(remaining, length);
    }
}

}  // namespace engine
