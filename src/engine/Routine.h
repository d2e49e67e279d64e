#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;

// Names one routine started on a scheduler; reads as not running once it ended or was killed.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no routine

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

enum class WaitKind : std::uint8_t { None, Frame, Seconds, SecondsRealtime, EndOfFrame, Until, While, Routine };

// What a suspended routine waits for, as the awaitables hand it to the scheduler.
struct WaitRequest {
    explicit WaitRequest(WaitKind waitKind, double waitSeconds = 0) : kind(waitKind), seconds(waitSeconds) {}
    WaitRequest(WaitKind waitKind, const std::function<bool()>* check) : kind(waitKind), predicate(check) {}
    explicit WaitRequest(RoutineHandle awaited) : kind(WaitKind::Routine), routine(awaited) {}

    WaitKind kind;
    double seconds = 0;
    const std::function<bool()>* predicate = nullptr;  // lives in the waiting frame
    RoutineHandle routine;
};

// A timed routine: a coroutine that starts suspended and runs only once handed to a Scheduler,
// or when another routine awaits it (then it runs as that routine's child to its end).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Registers the wait with the scheduler; false when it is already met.
        bool Suspend(const WaitRequest& wait, std::coroutine_handle<> leaf) const;

        Scheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        std::coroutine_handle<> continuation;  // the parent awaiting this routine as a child
        std::exception_ptr error;
    };

    class ChildAwaiter;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    ChildAwaiter operator co_await() &&;

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Runs a nested routine to its end; its exception rethrows in the awaiting routine.
class Routine::ChildAwaiter {
public:
    explicit ChildAwaiter(Routine child) : child_(std::move(child)) {}
    bool await_ready() const noexcept { return !child_.handle_; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

private:
    Routine child_;
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter(std::move(*this)); }

// Common shape of the waits: always suspend, resume with nothing.
class RoutineWait {
public:
    explicit RoutineWait(WaitRequest request) : request_(request) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle self) const { return self.promise().Suspend(request_, self); }
    void await_resume() const noexcept {}

protected:
    WaitRequest request_;
};

// Scaled seconds; resumes at the first Tick of a later frame whose time >= begin + seconds.
struct WaitForSeconds : RoutineWait {
    explicit WaitForSeconds(float seconds) : RoutineWait(WaitRequest(WaitKind::Seconds, seconds)) {}
};

// Unscaled seconds, counted on the clock that keeps running in the background.
struct WaitForSecondsRealtime : RoutineWait {
    explicit WaitForSecondsRealtime(float seconds) : RoutineWait(WaitRequest(WaitKind::SecondsRealtime, seconds)) {}
};

// One frame: resumes in the next frame's Tick, never in the frame that asked.
struct NextFrame : RoutineWait {
    NextFrame() : RoutineWait(WaitRequest(WaitKind::Frame)) {}
};

// Resumes in TickEndOfFrame of the frame that asked.
struct WaitForEndOfFrame : RoutineWait {
    WaitForEndOfFrame() : RoutineWait(WaitRequest(WaitKind::EndOfFrame)) {}
};

// Goes on at once when the predicate already holds, else checks it at every Tick.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const { return predicate_(); }
    bool await_suspend(Routine::Handle self) const {
        return self.promise().Suspend(WaitRequest(WaitKind::Until, &predicate_), self);
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

// Goes on at once when the predicate is already false, else checks it at every Tick.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const { return !predicate_(); }
    bool await_suspend(Routine::Handle self) const {
        return self.promise().Suspend(WaitRequest(WaitKind::While, &predicate_), self);
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

// `co_await handle`: waits until that routine has ended (at once when it is not running).
inline RoutineWait operator co_await(RoutineHandle routine) {
    return RoutineWait(WaitRequest(routine));
}

}  // namespace engine
