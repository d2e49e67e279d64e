#pragma once

#include <functional>

#include "engine/template/Template.h"

namespace engine {

// The time of one playing clip and the events it passes. An event fires once each time the
// clip's time reaches it: events at 0 fire on the first step after a start, an event at the
// length fires as a non-looping clip ends, and a looping clip fires its events again each round.
class ClipPlayer {
public:
    using Fire = std::function<void(const ClipEvent&)>;

    void Start(const ClipDescriptor& clip, float time = 0);
    void Stop() { playing_ = false; }

    // Moves the time on by a step of 0 or more, firing the events passed in time order. A step
    // of 0 fires nothing. When an event restarts or stops the player, the rest of the step is
    // dropped. Answers whether a round ended in this step (for a non-looping clip, its end).
    bool Advance(float step, const Fire& fire);

    bool playing() const { return playing_; }
    bool finished() const { return playing_ && !clip_.loop && !startIncluded_ && time_ >= clip_.length; }
    const ClipDescriptor& clip() const { return clip_; }
    float time() const { return time_; }
    // Rounds played, with the fraction of the current one; a finished clip stays at 1.
    float normalizedTime() const;

private:
    // Fires the events in [from, to] (or (from, to]); false when an event restarted the player.
    bool FireBetween(float from, float to, bool fromIncluded, const Fire& fire);

    ClipDescriptor clip_;
    float time_ = 0;
    int rounds_ = 0;
    bool startIncluded_ = true;  // events at the start time have not fired yet
    bool playing_ = false;
    unsigned generation_ = 0;
};

}  // namespace engine
