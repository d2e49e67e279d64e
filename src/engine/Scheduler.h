#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/FrameTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TextHash.h"

namespace engine {

// Runs timed routines for the frame loop, which calls Tick once a frame (after the per-frame
// callbacks) and TickEndOfFrame after rendering.
//
// Timing: a wait belongs to the frame in which it begins and never resumes in that frame.
// WaitForSeconds{s} begun at scaled time t resumes at the first Tick of a later frame whose
// time >= t + s, computed in double with no tolerance (unscaled time for the realtime wait).
// Routines resume in start order. Killing is safe anywhere, a routine killing itself included:
// a frame that is executing is destroyed as soon as it suspends or ends.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The frame loop's live clock. Waits begun between Ticks count from the frame it reads;
    // without one they count from the last Tick.
    void SetClock(const FrameTime* clock) { clock_ = clock; }

    // Runs the routine at once up to its first wait. With an owner, the routine is never resumed
    // again once the owner is destroyed; deactivating the owner does not stop it, since screens
    // and pooled objects keep their routines across being hidden. An empty routine or a dead
    // owner starts nothing.
    RoutineHandle Start(Routine routine, std::string tag = {}, std::shared_ptr<const LifeToken> owner = {});

    bool Kill(RoutineHandle routine);  // false when it was not running
    int KillTag(std::string_view tag);  // how many were killed
    void KillAll();

    bool IsRunning(RoutineHandle routine) const;
    // Routines whose owner died count until the next Tick ends them.
    int Count() const { return live_; }
    int CountTag(std::string_view tag) const;

    void Tick(const FrameTime& frame);
    void TickEndOfFrame();

private:
    friend struct Routine::promise_type;

    static constexpr std::uint32_t kNone = UINT32_MAX;

    // Each tag's routines form a list through their entries, so killing a tag visits only them.
    struct TagList {
        std::uint32_t head = kNone;
        std::uint32_t tail = kNone;
        int count = 0;
    };
    using TagMap = std::unordered_map<std::string, TagList, TextHash, std::equal_to<>>;

    struct Entry {
        Routine::Handle root;
        std::coroutine_handle<> resume;  // the innermost child that is waiting
        std::shared_ptr<const LifeToken> owner;
        TagMap::value_type* tag = nullptr;
        const std::function<bool()>* predicate = nullptr;
        double due = 0;
        std::int64_t beginFrame = 0;
        RoutineHandle awaited;
        std::uint32_t generation = 0;
        std::uint32_t prevInTag = kNone;
        std::uint32_t nextInTag = kNone;
        WaitKind wait = WaitKind::None;
        bool running = false;    // started, and neither ended nor killed
        bool executing = false;  // its frame is on the stack, so it must not be destroyed yet
    };

    bool Suspend(std::uint32_t slot, std::coroutine_handle<> leaf, const WaitRequest& wait);

    const FrameTime& Now() const { return clock_ && !ticking_ ? *clock_ : now_; }
    RoutineHandle HandleOf(std::uint32_t slot) const { return {slot, slots_[slot].generation}; }
    const Entry* Find(RoutineHandle routine) const;
    bool OwnerDead(const Entry& entry) const { return entry.owner && !entry.owner->alive; }
    bool Ready(std::uint32_t slot);
    bool CheckPredicate(std::uint32_t slot);
    void Resume(std::uint32_t slot);
    void Link(std::uint32_t slot, std::string tag);
    void Unlink(std::uint32_t slot);
    void End(std::uint32_t slot);
    void Release(std::uint32_t slot);
    void Fail(std::uint32_t slot, const std::exception_ptr& error);

    std::vector<Entry> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<RoutineHandle> order_;  // start order; ended routines drop out during Tick
    std::vector<RoutineHandle> endOfFrame_;
    std::vector<RoutineHandle> endOfFrameDue_;
    TagMap tags_;
    const FrameTime* clock_ = nullptr;
    FrameTime now_{-1};  // before any Tick, the next Tick's frame 0 is a later frame
    int live_ = 0;
    bool ticking_ = false;
};

}  // namespace engine
