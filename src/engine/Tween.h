#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/Ease.h"

namespace engine {

class TweenManager;

enum class LoopType { Restart, Yoyo };

// Names one tween or sequence; reads as inactive once it completed or was killed.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no tween

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// Chainable settings shared by tweens and sequences; on a dead handle they do nothing.
template <class Self>
class TweenOptions {
public:
    Self& SetEase(Ease ease);
    Self& SetDelay(float seconds);
    // -1 loops forever. Sequences always restart their loops.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetTarget(const void* target);
    // Unscaled time keeps its pace whatever the time scale (default: scaled).
    Self& SetUpdate(bool unscaled);
    Self& OnComplete(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);

    operator TweenId() const { return id_; }

protected:
    TweenOptions() = default;
    TweenOptions(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

    TweenManager* manager_ = nullptr;
    TweenId id_;

private:
    template <class Change>
    Self& Set(Change change);
};

// A float animated through its getter and setter. Configure it before appending it to a sequence.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

private:
    friend class TweenManager;
    using TweenOptions::TweenOptions;
};

// A timeline of tweens, pauses and calls that drives the tweens appended to it. It can be built
// only until it starts playing; its tweens are then controlled through the sequence alone.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(TweenId tween);  // starts when everything appended before it ended
    Sequence& Join(TweenId tween);    // starts with the item appended last
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class TweenManager;
    using TweenOptions::TweenOptions;
};

// Plays tweens and sequences, once a frame from the frame loop. A tween takes its start value
// from its getter when it begins (after its delay). Tweens made during Tick first move in the
// next Tick. Starting and killing tweens is safe from inside their callbacks.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Both functions are required. Default ease: OutQuad, as in the common tween libraries.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    Sequence CreateSequence();

    // With complete, the tween jumps to its end and its completion callback runs (a sequence
    // jumps each of its tweens to its end without their callbacks or its own appended calls);
    // without, it stops where it is and nothing is called. Tweens inside a sequence are ignored.
    bool Kill(TweenId tween, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    bool IsActive(TweenId tween) const;

    void Tick(float deltaTime, float unscaledDeltaTime);

private:
    template <class>
    friend class TweenOptions;
    friend class Sequence;

    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Step {
        double at = 0;
        std::uint32_t tween = kNone;  // or a callback
        std::function<void()> callback;
        bool done = false;  // in the current loop
    };

    struct Record {
        std::function<float()> getter;
        std::function<void(float)> setter;
        std::function<void()> onComplete;
        std::function<void()> onUpdate;
        std::vector<Step> steps;  // sequences only
        const void* target = nullptr;
        double position = 0;  // seconds played, delay included
        double duration = 0;  // of one loop
        double lastStepAt = 0;
        float delay = 0;
        float start = 0;
        float end = 0;
        int loops = 1;
        int completedLoops = 0;  // sequences only
        std::uint32_t generation = 0;
        std::uint32_t parent = kNone;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        bool sequence = false;
        bool active = false;
        bool started = false;
        bool unscaled = false;
    };

    Record* Find(TweenId tween);
    const Record* Find(TweenId tween) const;
    TweenId Create(bool sequence);
    void AddStep(TweenId sequence, std::function<void()> callback, double length);
    void AddTween(TweenId sequence, TweenId tween, bool join);
    bool PlayTween(Record& tween, double position);
    bool PlaySequence(Record& sequence, double position);
    void PlaySteps(Record& sequence, double time);
    void RewindSteps(Record& sequence);
    void Apply(Record& tween, std::int64_t loop, double fraction);
    void ApplyEnd(Record& tween);
    void Deactivate(std::uint32_t slot);
    void Reap();

    std::deque<Record> records_;  // a deque keeps records in place while callbacks add tweens
    std::vector<std::uint32_t> free_;
    std::vector<TweenId> active_;  // top-level tweens in creation order
    std::vector<std::uint32_t> dead_;  // freed after Tick, when no callback can still be running
    std::vector<std::uint32_t> reaping_;
};

template <class Self>
template <class Change>
Self& TweenOptions<Self>::Set(Change change) {
    if (manager_) {
        if (auto* record = manager_->Find(id_)) change(*record);
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease) {
    return Set([&](auto& record) { record.ease = ease; });
}

template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
    return Set([&](auto& record) { record.delay = seconds; });
}

template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType type) {
    return Set([&](auto& record) {
        record.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        record.loopType = type;
    });
}

template <class Self>
Self& TweenOptions<Self>::SetTarget(const void* target) {
    return Set([&](auto& record) { record.target = target; });
}

template <class Self>
Self& TweenOptions<Self>::SetUpdate(bool unscaled) {
    return Set([&](auto& record) { record.unscaled = unscaled; });
}

template <class Self>
Self& TweenOptions<Self>::OnComplete(std::function<void()> callback) {
    return Set([&](auto& record) { record.onComplete = std::move(callback); });
}

template <class Self>
Self& TweenOptions<Self>::OnUpdate(std::function<void()> callback) {
    return Set([&](auto& record) { record.onUpdate = std::move(callback); });
}

}  // namespace engine
