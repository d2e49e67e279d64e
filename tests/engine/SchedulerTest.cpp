/*
 * Runs small coroutines on the scheduler against a clock that the tests step by hand, then
 * compares the frame numbers, log lines and counters they leave behind. The fixture owns clock and
 * scheduler; each of its frames runs one queued callback, the ordinary tick and the end-of-frame
 * tick, in that order. Routines report through pointers to variables of the test, so their traces
 * can be read after their coroutine frames are gone. Start runs a routine at once up to its first
 * wait, which many expected values rest on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scheduler.h"

namespace engine {
namespace {

// Drives the scheduler the way the frame loop does: the clock moves at frame start, the
// per-frame callbacks run, then routines, then the end of the frame.
class SchedulerTest : public ::testing::Test {
protected:
    SchedulerTest() { scheduler.SetClock(&clock); }

    // Time moves before anything runs, so with the default steps frame n, counted from 0, sees
    // 0.25 * (n + 1) seconds. The frame number moves last, so both ticks of one call see the same
    // number.
    void Frame(float delta = 0.25f, float unscaledDelta = 0.25f) {
        clock.deltaTime = delta;
        clock.unscaledDeltaTime = unscaledDelta;
        clock.time += delta;
        clock.unscaledTime += unscaledDelta;
        if (auto callback = std::exchange(nextUpdate, nullptr)) callback();
        scheduler.Tick(clock);
        scheduler.TickEndOfFrame();
        ++clock.frame;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Starts the routine from the first frame's per-frame callbacks.
    RoutineHandle StartInFirstFrame(std::function<Routine()> make, std::string tag = {}) {
        RoutineHandle handle;
        nextUpdate = [&] { handle = scheduler.Start(make(), std::move(tag)); };
        Frame();
        return handle;
    }

    // Declared ahead of the scheduler, which is given its address, and so destroyed after it.
    FrameTime clock;
    Scheduler scheduler;
    std::function<void()> nextUpdate;  // runs once, among the next frame's per-frame callbacks
};

// Records the frames in which the routine passes each of its points.
template <class Wait>
Routine WaitOnce(Wait wait, const FrameTime* clock, std::vector<std::int64_t>* frames) {
    // Written inside Start; the second entry comes when the wait ends, so {0, 4} reads as started
    // in frame 0 and resumed in frame 4.
    frames->push_back(clock->frame);
    co_await wait;
    frames->push_back(clock->frame);
}

Routine EveryFrame(const FrameTime* clock, std::vector<std::int64_t>* frames) {
    for (;;) {
        frames->push_back(clock->frame);
        co_await NextFrame{};
    }
}

Routine WaitForever(int* resumed) {
    co_await WaitUntil([] { return false; });
    ++*resumed;
}

// Counts how many of its frames were destroyed.
struct FrameGuard {
    int* destroyed;
    // Runs when the body ends and also when a suspended coroutine is destroyed, so finished and
    // killed routines both count.
    ~FrameGuard() { ++*destroyed; }
};

// Started before frame 0, it resumes in frames 1 and 2 and then ends, which is why tests that want
// it finished run three frames.
Routine Guarded(int* destroyed, int* resumed) {
    FrameGuard guard{destroyed};
    co_await NextFrame{};
    ++*resumed;
    co_await NextFrame{};
    ++*resumed;
}

TEST_F(SchedulerTest, StartRunsToTheFirstWait) {
    std::vector<std::int64_t> frames;
    const RoutineHandle handle = scheduler.Start(WaitOnce(NextFrame{}, &clock, &frames));
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_TRUE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 1);
}

TEST_F(SchedulerTest, RoutineThatEndsInsideStartIsNotRunning) {
    std::vector<std::int64_t> frames;
    const RoutineHandle handle =
        scheduler.Start(WaitOnce(WaitUntil([] { return true; }), &clock, &frames), "tag");
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0);
    EXPECT_EQ(scheduler.CountTag("tag"), 0);
}

TEST_F(SchedulerTest, WaitsResumeAtTheirFrame) {
    struct Case {
        const char* name;
        std::function<Routine(const FrameTime*, std::vector<std::int64_t>*)> make;
        std::int64_t frame;  // started in frame 0 at time 0.25, frames of 0.25 s
    };
    // Due times are measured from 0.25. One second is due at 1.25, the time in frame 4; 0.3
    // seconds is due at 0.55, after frame 1's 0.5 and before frame 2's 0.75. Zero seconds still
    // waits for the next frame, while the end-of-frame wait is met within frame 0.
    const std::vector<Case> cases = {
        {"one frame", [](auto* c, auto* f) { return WaitOnce(NextFrame{}, c, f); }, 1},
        {"zero seconds", [](auto* c, auto* f) { return WaitOnce(WaitForSeconds{0}, c, f); }, 1},
        {"one second", [](auto* c, auto* f) { return WaitOnce(WaitForSeconds{1}, c, f); }, 4},
        {"0.3 seconds", [](auto* c, auto* f) { return WaitOnce(WaitForSeconds{0.3f}, c, f); }, 2},
        {"one real second", [](auto* c, auto* f) { return WaitOnce(WaitForSecondsRealtime{1}, c, f); }, 4},
        {"end of frame", [](auto* c, auto* f) { return WaitOnce(WaitForEndOfFrame{}, c, f); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::int64_t> frames;
        // A routine left waiting by a failed case would later write to that case's vector, which
        // is gone by then.
        scheduler.KillAll();
        clock = {};
        StartInFirstFrame([&] { return test.make(&clock, &frames); });
        Frames(5);
        EXPECT_EQ(frames, (std::vector<std::int64_t>{0, test.frame}));
    }
}

// Frame 0 stands once in the result although Start and the first Tick both see that number: the
// Tick does not meet the wait asked just before it. If a Tick met waits asked during itself, the
// endless loop would not leave it.
TEST_F(SchedulerTest, OneFrameWaitAskedDuringTickResumesInTheNextTickOnly) {
    std::vector<std::int64_t> frames;
    scheduler.Start(EveryFrame(&clock, &frames));  // before the first frame
    Frames(4);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2, 3}));
}

TEST_F(SchedulerTest, RoutineStartedDuringTickWaitsForTheNextFrame) {
    std::vector<std::int64_t> frames;
    std::vector<std::int64_t> starter;
    // The starter resumes in frame 1's Tick and starts the frame-by-frame routine there.
    nextUpdate = [&] {
        // Takes its pointers as parameters, which are copied into the coroutine frame. Captures
        // would stay in the closure, a temporary that is gone before the first resumption.
        scheduler.Start([](Scheduler* s, const FrameTime* c, auto* f, auto* mine) -> Routine {
            mine->push_back(c->frame);
            co_await NextFrame{};
            // Logs frame 1 at once, inside Start. The Tick under way must then pass the new
            // routine by, or frame 1 would be logged twice.
            s->Start(EveryFrame(c, f));
            mine->push_back(c->frame);
        }(&scheduler, &clock, &frames, &starter));
    };
    Frames(4);
    EXPECT_EQ(starter, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(SchedulerTest, EndOfFrameWaitAskedAtTheEndOfAFrameResumesAtTheNextEnd) {
    std::vector<std::int64_t> ends;
    StartInFirstFrame([&]() -> Routine {
        return [](const FrameTime* c, auto* e) -> Routine {
            for (;;) {
                // Asked again while the end-of-frame pass is running; if that pass met it, the
                // loop would not leave frame 0.
                co_await WaitForEndOfFrame{};
                e->push_back(c->frame);
            }
        }(&clock, &ends);
    });
    scheduler.Tick(clock);
    EXPECT_EQ(ends, (std::vector<std::int64_t>{0}));  // nothing more resumed by Tick
    Frames(2);
    EXPECT_EQ(ends, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(SchedulerTest, TimeScaleTwoDoublesScaledWaitsOnly) {
    std::vector<std::int64_t> scaled;
    std::vector<std::int64_t> unscaled;
    nextUpdate = [&] {
        scheduler.Start(WaitOnce(WaitForSeconds{2}, &clock, &scaled));
        scheduler.Start(WaitOnce(WaitForSecondsRealtime{2}, &clock, &unscaled));
    };
    for (int i = 0; i < 12; ++i) Frame(0.5f, 0.25f);
    // Started at scaled 0.5 / unscaled 0.25: due at 2.5 (frame 4) and 2.25 (frame 8).
    EXPECT_EQ(scaled, (std::vector<std::int64_t>{0, 4}));
    EXPECT_EQ(unscaled, (std::vector<std::int64_t>{0, 8}));
}

TEST_F(SchedulerTest, PredicateWaitsAreCheckedEveryTick) {
    bool flag = false;
    std::vector<std::int64_t> until;
    std::vector<std::int64_t> whileSet;
    scheduler.Start(WaitOnce(WaitUntil([&] { return flag; }), &clock, &until));
    Frames(3);
    flag = true;
    // The frame number is already 3 here. In frame 3 the set flag lets the first routine go and
    // holds this one, until the cleared flag frees it in frame 4.
    scheduler.Start(WaitOnce(WaitWhile([&] { return flag; }), &clock, &whileSet));
    Frame();
    flag = false;
    Frames(2);
    EXPECT_EQ(until, (std::vector<std::int64_t>{0, 3}));
    EXPECT_EQ(whileSet, (std::vector<std::int64_t>{3, 4}));
}

// The name comes by value so that the coroutine frame owns it; a reference to a temporary argument
// could dangle after the first wait.
Routine Steps(const FrameTime* clock, std::vector<std::string>* log, std::string name, int frames) {
    log->push_back(name + " begins " + std::to_string(clock->frame));
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    log->push_back(name + " ends " + std::to_string(clock->frame));
}

Routine Throws(std::vector<std::string>* log) {
    co_await NextFrame{};
    log->push_back("throws");
    throw std::runtime_error("child failed");
}

TEST_F(SchedulerTest, NestedRoutinesRunOneAfterAnother) {
    std::vector<std::string> log;
    // A child begins in the frame it is awaited and the parent goes on in the frame the child
    // ends: a spans frames 0 to 2, b 2 to 3, the failing child 3 to 4. The child's exception comes
    // out of the parent's co_await.
    scheduler.Start([](const FrameTime* c, auto* l) -> Routine {
        co_await Steps(c, l, "a", 2);
        co_await Steps(c, l, "b", 1);
        try {
            co_await Throws(l);
        } catch (const std::runtime_error& e) {
            l->push_back(e.what());
        }
        l->push_back("parent ends " + std::to_string(c->frame));
    }(&clock, &log));
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"a begins 0", "a ends 2", "b begins 2", "b ends 3", "throws",
                                             "child failed", "parent ends 4"}));
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(SchedulerTest, AwaitingAHandleResumesOnceThatRoutineEnded) {
    std::vector<std::string> log;
    const RoutineHandle slow = scheduler.Start(Steps(&clock, &log, "slow", 3));
    int blocked = 0;
    const RoutineHandle forever = scheduler.Start(WaitForever(&blocked));
    auto waitFor = [](RoutineHandle other, const FrameTime* c, auto* l, std::string name) -> Routine {
        co_await other;
        l->push_back(name + " resumes " + std::to_string(c->frame));
    };
    scheduler.Start(waitFor(slow, &clock, &log, "after slow"));
    scheduler.Start(waitFor(forever, &clock, &log, "after kill"));
    // An empty handle names no routine, so this waiter passes straight through while still inside
    // Start.
    scheduler.Start(waitFor(RoutineHandle{}, &clock, &log, "after nothing"));
    Frames(2);
    // Comes between frames 1 and 2. A kill counts as an end for a waiter, which resumes in frame
    // 2, while the killed body does not go on.
    scheduler.Kill(forever);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"slow begins 0", "after nothing resumes 0", "after kill resumes 2",
                                             "slow ends 3", "after slow resumes 3"}));
    EXPECT_EQ(blocked, 0);
}

TEST_F(SchedulerTest, KillTagStopsOnlyThatTag) {
    int destroyed = 0;
    int resumed = 0;
    for (int i = 0; i < 3; ++i) scheduler.Start(Guarded(&destroyed, &resumed), "killWhenMove");
    const RoutineHandle other = scheduler.Start(Guarded(&destroyed, &resumed), "killWhenSave");
    const RoutineHandle untagged = scheduler.Start(Guarded(&destroyed, &resumed));
    EXPECT_EQ(scheduler.CountTag("killWhenMove"), 3);
    // Outside a tick the suspended routines are destroyed before the kill returns, so the count is
    // 3 with no further frame.
    EXPECT_EQ(scheduler.KillTag("killWhenMove"), 3);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(scheduler.CountTag("killWhenMove"), 0);
    EXPECT_EQ(scheduler.KillTag("killWhenMove"), 0);
    EXPECT_TRUE(scheduler.IsRunning(other));
    EXPECT_TRUE(scheduler.IsRunning(untagged));
    Frames(3);
    EXPECT_EQ(resumed, 4);
    EXPECT_EQ(destroyed, 5);
}

Routine KillsThenWaits(Scheduler* scheduler, std::function<void(Scheduler&)> kill, std::vector<std::string>* log,
                       int* destroyed) {
    FrameGuard guard{destroyed};
    co_await NextFrame{};
    // Called from a routine that the kill may cover. A running coroutine cannot be destroyed under
    // itself, so it goes on to the next co_await and ends there, without the last log line.
    kill(*scheduler);
    log->push_back("runs on to its next wait");
    co_await NextFrame{};
    log->push_back("resumed after being killed");
}

TEST_F(SchedulerTest, RoutineCanKillItsOwnTagAndItself) {
    std::vector<std::string> log;
    int destroyed = 0;
    int resumed = 0;
    scheduler.Start(Guarded(&destroyed, &resumed), "killWhenDiePlayer");
    scheduler.Start(KillsThenWaits(&scheduler, [](Scheduler& s) { s.KillTag("killWhenDiePlayer"); }, &log, &destroyed),
                    "killWhenDiePlayer");
    scheduler.Start(Guarded(&destroyed, &resumed), "killWhenDiePlayer");  // after it: never resumed
    // Declared first and captured by reference: Start's result is assigned before frame 1, when
    // the kill reads it.
    RoutineHandle self;
    self = scheduler.Start(KillsThenWaits(&scheduler, [&](Scheduler& s) { EXPECT_TRUE(s.Kill(self)); }, &log,
                                          &destroyed));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"runs on to its next wait", "runs on to its next wait"}));
    EXPECT_EQ(resumed, 1);  // the first routine ran before its tag was killed
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(SchedulerTest, KillAllInsideTickStopsEveryone) {
    int destroyed = 0;
    int resumed = 0;
    scheduler.Start(Guarded(&destroyed, &resumed));
    std::vector<std::string> log;
    scheduler.Start(KillsThenWaits(&scheduler, [](Scheduler& s) { s.KillAll(); }, &log, &destroyed));
    // Stands behind the killer in frame 1, so it is gone before its turn and the one resumption
    // belongs to the first routine.
    scheduler.Start(Guarded(&destroyed, &resumed));
    Frames(3);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(SchedulerTest, StaleHandleDoesNotReachTheRoutineInItsSlot) {
    int destroyed = 0;
    int resumed = 0;
    const RoutineHandle first = scheduler.Start(Guarded(&destroyed, &resumed));
    scheduler.Kill(first);
    const RoutineHandle second = scheduler.Start(Guarded(&destroyed, &resumed));
    // The slot is used again, so the slot number alone cannot tell the old handle from the new
    // one.
    EXPECT_EQ(first.slot, second.slot);
    EXPECT_FALSE(scheduler.Kill(first));
    EXPECT_FALSE(scheduler.IsRunning(first));
    EXPECT_TRUE(scheduler.IsRunning(second));
}

TEST_F(SchedulerTest, OwnerBoundRoutineStopsWhenTheOwnerDies) {
    auto owner = std::make_shared<LifeToken>();
    int destroyed = 0;
    int resumed = 0;
    const RoutineHandle bound = scheduler.Start(Guarded(&destroyed, &resumed), {}, owner);
    const RoutineHandle unbound = scheduler.Start(Guarded(&destroyed, &resumed));
    Frames(2);
    // The test still holds the token, so the flag and not its release ends the routine; IsRunning
    // reports that before the next tick.
    owner->alive = false;
    EXPECT_FALSE(scheduler.IsRunning(bound));
    EXPECT_TRUE(scheduler.IsRunning(unbound));
    Frames(2);
    EXPECT_EQ(resumed, 3);  // both once, then only the unbound one
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(scheduler.Count(), 0);

    std::vector<std::int64_t> frames;
    // A dead owner gives an empty handle, and the body does not even run to its first wait.
    EXPECT_FALSE(scheduler.Start(WaitOnce(NextFrame{}, &clock, &frames), {}, owner));
    EXPECT_TRUE(frames.empty());
}

TEST_F(SchedulerTest, ExceptionEndsOnlyThatRoutine) {
    std::vector<std::string> log;
    std::vector<std::int64_t> frames;
    int destroyed = 0;
    int resumed = 0;
    testing::internal::CaptureStderr();
    scheduler.Start(Throws(&log), "killWhenSave");
    scheduler.Start(Guarded(&destroyed, &resumed));
    // The predicate is asked once when the wait is reached, giving false, and again in a tick,
    // where it throws. The error thus arises in the scheduler's check, and must still end this
    // routine alone.
    const RoutineHandle predicate = scheduler.Start(WaitOnce(WaitUntil([calls = 0]() mutable {
                                                                 if (calls++ > 0) throw std::logic_error("predicate failed");
                                                                 return false;
                                                             }),
                                                             &clock, &frames));
    Frames(3);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("'killWhenSave'"), std::string::npos);
    EXPECT_NE(errors.find("child failed"), std::string::npos);
    EXPECT_NE(errors.find("predicate failed"), std::string::npos);
    EXPECT_FALSE(scheduler.IsRunning(predicate));
    EXPECT_EQ(log, (std::vector<std::string>{"throws"}));
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(scheduler.Count(), 0);
}

}  // namespace
}  // namespace engine
