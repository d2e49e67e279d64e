/*
 * Passes control between nested routines: awaiting a child jumps into it, and its end jumps back
 * to the parent, so a whole chain runs within one resume.
 */
#include "engine/Routine.h"

#include "engine/Scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    // A child hands control straight back to its parent; a root returns to the scheduler.
    if (auto parent = self.promise().continuation) return parent;
    return std::noop_coroutine();
}

bool Routine::promise_type::Suspend(const WaitRequest& wait, std::coroutine_handle<> leaf) const {
    return scheduler->Suspend(slot, leaf, wait);
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& child = child_.handle_.promise();
    // The child takes over the parent's scheduler and slot, so a wait at any depth registers under
    // the root's one entry.
    child.scheduler = parent.promise().scheduler;
    child.slot = parent.promise().slot;
    child.continuation = parent;
    return child_.handle_;
}

void Routine::ChildAwaiter::await_resume() const {
    if (child_.handle_ && child_.handle_.promise().error) std::rethrow_exception(child_.handle_.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Destroying a parent that waits on a child destroys the child too, as its Routine lives in
    // the parent's frame.
    if (handle_) handle_.destroy();
}

}  // namespace engine
