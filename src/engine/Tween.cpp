/*
 * Plays tweens and sequences from records kept in reusable slots and named by slot and generation.
 * Tick advances the top-level records, and a sequence in turn drives the tweens placed in it,
 * passing each the time since its step began. Getters, setters and callbacks may start or kill
 * tweens at any point. For that reason a kill or a finish only marks the record inactive and
 * queues its slot, and Reap empties the queue at the end of Tick. Lists that callbacks can
 * lengthen are walked by index up to a count taken beforehand.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Slots.h"

namespace engine {

Sequence& Sequence::Append(TweenId tween) {
    if (manager_) manager_->AddTween(id_, tween, false);
    return *this;
}

Sequence& Sequence::Join(TweenId tween) {
    if (manager_) manager_->AddTween(id_, tween, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The empty callback adds no step; it only lengthens the timeline. A Join right after it
    // starts together with the pause.
    if (manager_) manager_->AddStep(id_, {}, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (manager_) manager_->AddStep(id_, std::move(callback), 0);
    return *this;
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    const TweenId id = Create(false);
    Record& record = records_[id.slot];
    record.getter = std::move(getter);
    record.setter = std::move(setter);
    record.end = end;
    record.duration = duration;
    return Tween(this, id);
}

Sequence TweenManager::CreateSequence() { return Sequence(this, Create(true)); }

bool TweenManager::Kill(TweenId tween, bool complete) {
    Record* record = Find(tween);
    // A tween inside a sequence has a parent and can be stopped only through that sequence.
    if (!record || record->parent != kNone) return false;
    // Done before any callback runs, so a callback that kills the same tween again finds it
    // inactive. The record itself stays usable until Reap.
    Deactivate(tween.slot);
    if (!complete) return true;
    if (record->sequence) {
        for (const Step& step : record->steps) {
            // Finished steps already stand at their end, and appended calls have no tween to move,
            // so both are passed over.
            if (step.tween != kNone && !step.done) ApplyEnd(records_[step.tween]);
        }
    } else {
        ApplyEnd(*record);
    }
    if (record->onComplete) record->onComplete();
    return true;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;  // untargeted tweens are not a target
    // Callbacks may add tweens; only those present now are looked at.
    const std::size_t count = active_.size();
    int killed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a callback that adds a tween may reallocate active_.
        const TweenId id = active_[i];
        const Record* record = Find(id);
        if (record && record->target == target && Kill(id, complete)) ++killed;
    }
    return killed;
}

bool TweenManager::IsActive(TweenId tween) const { return Find(tween) != nullptr; }

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    const std::size_t count = active_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const TweenId id = active_[i];
        Record* record = Find(id);
        // Leaving an entry out of the kept ones drops it from active_: dead tweens, and tweens
        // since taken over by a sequence.
        if (!record || record->parent != kNone) continue;
        record->position += record->unscaled ? unscaledDeltaTime : deltaTime;
        const bool finished =
            record->sequence ? PlaySequence(*record, record->position) : PlayTween(*record, record->position);
        // The tween's own callbacks may have killed it during the play call; then it must not be
        // queued twice or report completion.
        if (finished && record->active) {
            Deactivate(id.slot);
            if (record->onComplete) record->onComplete();
        }
        if (Find(id)) active_[kept++] = id;
    }
    // Removes the gap between the kept entries and those added during this pass, which sit from
    // `count` onwards.
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(kept), active_.begin() + static_cast<std::ptrdiff_t>(count));
    Reap();
}

TweenManager::Record* TweenManager::Find(TweenId tween) {
    return const_cast<Record*>(std::as_const(*this).Find(tween));
}

const TweenManager::Record* TweenManager::Find(TweenId tween) const {
    // Generation 0 names no tween. The comparison below rejects an old id whose slot has been
    // taken by another tween.
    if (!tween || tween.slot >= records_.size()) return nullptr;
    const Record& record = records_[tween.slot];
    return record.active && record.generation == tween.generation ? &record : nullptr;
}

TweenId TweenManager::Create(bool sequence) {
    const std::uint32_t slot = TakeSlot(records_, free_);
    Record& record = records_[slot];
    record.sequence = sequence;
    record.active = true;
    const TweenId id{slot, record.generation};
    active_.push_back(id);
    return id;
}

void TweenManager::AddStep(TweenId sequence, std::function<void()> callback, double length) {
    Record* record = Find(sequence);
    // Once playing has begun the steps are fixed, as PlaySteps holds references into them.
    if (!record || !record->sequence || record->started) return;
    record->lastStepAt = record->duration;
    if (callback) {
        Step& step = record->steps.emplace_back();
        step.at = record->duration;
        step.callback = std::move(callback);
    }
    record->duration += length;
}

// Places a tween at the end of the timeline, or with join at the start of the last item. After A
// of 1 s, appending B of 2 s with a 0.5 s delay puts it at 1 and makes the length 3.5; joining C
// of 3 s also puts it at 1 and makes the length 4.
void TweenManager::AddTween(TweenId sequence, TweenId tween, bool join) {
    Record* owner = Find(sequence);
    Record* child = Find(tween);
    if (!owner || !owner->sequence || owner->started || !child || child->sequence || child->parent != kNone) return;
    child->parent = sequence.slot;
    child->loops = std::max(child->loops, 1);  // an endless tween plays once inside a sequence
    const double at = join ? owner->lastStepAt : owner->duration;
    // Worked out once, here: a delay or loop count changed on the tween later would not move the
    // steps after it.
    const double span = child->delay + child->duration * child->loops;
    Step& step = owner->steps.emplace_back();
    step.at = at;
    step.tween = tween.slot;
    owner->lastStepAt = at;
    owner->duration = std::max(owner->duration, at + span);
}

bool TweenManager::PlayTween(Record& tween, double position) {
    const double local = position - tween.delay;
    if (local < 0) return false;
    if (!tween.started) {
        // Read once only. Later loops, and replays by a looping sequence, reuse this start value.
        tween.start = tween.getter();
        tween.started = true;
    }
    if (tween.duration > 0) {
        // With duration 0.5 and 3 loops, local = 1.2 gives 2.4: loop 2, fraction 0.4.
        const double loop = std::floor(local / tween.duration);
        if (tween.loops < 0 || loop < tween.loops) {
            Apply(tween, static_cast<std::int64_t>(loop), local / tween.duration - loop);
            return false;
        }
    }
    ApplyEnd(tween);
    // An endless tween of zero length comes through here at every step and never counts as
    // finished.
    return tween.loops >= 0;
}

bool TweenManager::PlaySequence(Record& sequence, double position) {
    const double local = position - sequence.delay;
    if (local < 0) return false;
    sequence.started = true;
    bool finished = false;
    // One long frame can cover several loops, and each is played to its end so that no callback is
    // missed. With length 1, 3 loops and local = 2.5 from the start, it plays two full loops and
    // then half of the third.
    for (;;) {
        const double time = local - sequence.completedLoops * sequence.duration;
        PlaySteps(sequence, std::min(time, sequence.duration));
        if (!sequence.active) return false;
        if (time < sequence.duration) break;
        ++sequence.completedLoops;
        finished = sequence.loops >= 0 && sequence.completedLoops >= sequence.loops;
        // Leaves before the rewind, so the tweens keep their end values after the last loop.
        if (finished) break;
        RewindSteps(sequence);
        if (sequence.duration <= 0) break;  // an empty endless sequence plays once a frame
    }
    if (sequence.onUpdate) sequence.onUpdate();
    return finished;
}

void TweenManager::PlaySteps(Record& sequence, double time) {
    // Steps cannot be added once the sequence started, so sequence.steps stays in place here.
    for (Step& step : sequence.steps) {
        if (step.done || time < step.at) continue;
        if (step.tween == kNone) {
            step.done = true;
            step.callback();
        } else {
            Record& tween = records_[step.tween];
            // A step reached late gets the time already gone: a step at 1 played at 1.3 starts 0.3
            // s in.
            if (PlayTween(tween, time - step.at)) {
                step.done = true;
                if (tween.onComplete) tween.onComplete();
            }
        }
        // The step just played may have killed this sequence; the remaining steps must then stay
        // silent.
        if (!sequence.active) return;
    }
}

void TweenManager::RewindSteps(Record& sequence) {
    // Backwards, so that the earliest tween of a shared value sets it last.
    for (auto step = sequence.steps.rbegin(); step != sequence.steps.rend(); ++step) {
        step->done = false;
        if (step->tween == kNone) continue;
        Record& tween = records_[step->tween];
        // A tween that never began has no start value to go back to.
        if (tween.started) Apply(tween, 0, 0);
    }
}

void TweenManager::Apply(Record& tween, std::int64_t loop, double fraction) {
    // Yoyo runs odd loops in reverse: loop 1 at fraction 0.25 gives t = 0.75.
    const bool backwards = tween.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float t = static_cast<float>(backwards ? 1 - fraction : fraction);
    tween.setter(tween.start + (tween.end - tween.start) * Evaluate(tween.ease, t));
    if (tween.onUpdate) tween.onUpdate();
}

void TweenManager::ApplyEnd(Record& tween) {
    // Reached when a tween is completed by Kill during its delay or before its step came up.
    if (!tween.started) {
        tween.start = tween.getter();
        tween.started = true;
    }
    // Ends on the last loop, so a Yoyo tween with 2 loops finishes at its start value. An endless
    // one counts as a single loop.
    Apply(tween, std::max(tween.loops, 1) - 1, 1);
}

void TweenManager::Deactivate(std::uint32_t slot) {
    Record& record = records_[slot];
    record.active = false;
    dead_.push_back(slot);
    // The tweens of a sequence go with it, as nothing else would play or free them.
    for (const Step& step : record.steps) {
        if (step.tween == kNone) continue;
        records_[step.tween].active = false;
        dead_.push_back(step.tween);
    }
}

void TweenManager::Reap() {
    // Dropping a callback can run destructors that start or kill tweens; those wait for the next Reap.
    reaping_.swap(dead_);
    for (const std::uint32_t slot : reaping_) {
        Record& record = records_[slot];
        const std::uint32_t generation = record.generation;
        record = Record{};
        // The generation must outlast the reset, since Find uses it to tell old ids apart. The
        // slot is offered for reuse only once the record is fully reset.
        record.generation = generation;
        free_.push_back(slot);
    }
    reaping_.clear();
}

}  // namespace engine
