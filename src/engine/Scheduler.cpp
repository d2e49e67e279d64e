/*
 * Drives coroutines through a table of reusable slots. Start fills a slot and runs the routine to
 * its first wait; Suspend records what it waits for, and Tick or TickEndOfFrame resumes it once
 * that is met. Ending has two halves: Unlink marks the entry as not running and takes it off its
 * tag's list, then Release destroys the frame and frees the slot, which is put off while that
 * frame executes. Handles carry a generation, so a stale one fails in Find.
 */
#include "engine/Scheduler.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Slots.h"

namespace engine {
namespace {

void ReportFailure(std::string_view tag, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine", tag.empty() ? "" : " '", tag, tag.empty() ? "" : "'", " ended by an exception: ", what);
}

}  // namespace

Scheduler::~Scheduler() { KillAll(); }

RoutineHandle Scheduler::Start(Routine routine, std::string tag, std::shared_ptr<const LifeToken> owner) {
    if (!routine || (owner && !owner->alive)) return {};
    const std::uint32_t slot = TakeSlot(slots_, free_);
    Entry& entry = slots_[slot];
    // Takes the frame over from the Routine, whose destructor would otherwise destroy it when
    // Start returns.
    entry.root = std::exchange(routine.handle_, {});
    entry.resume = entry.root;
    entry.owner = std::move(owner);
    entry.running = true;
    entry.root.promise().scheduler = this;
    entry.root.promise().slot = slot;
    ++live_;
    if (!tag.empty()) Link(slot, std::move(tag));
    // Made and queued before the first run, because Resume may end the routine and free its slot.
    // Routines it starts meanwhile queue behind it, which keeps start order.
    const RoutineHandle handle = HandleOf(slot);
    order_.push_back(handle);
    Resume(slot);
    return handle;
}

bool Scheduler::Kill(RoutineHandle routine) {
    if (!Find(routine)) return false;
    End(routine.slot);
    return true;
}

int Scheduler::KillTag(std::string_view tag) {
    const auto it = tags_.find(tag);
    if (it == tags_.end()) return 0;
    // Killing can start or end other routines of this tag; only those present now are killed.
    std::vector<RoutineHandle> doomed;
    doomed.reserve(static_cast<std::size_t>(it->second.count));
    for (std::uint32_t slot = it->second.head; slot != kNone; slot = slots_[slot].nextInTag) {
        doomed.push_back(HandleOf(slot));
    }
    int killed = 0;
    // A routine already ended by an earlier kill in this loop fails in Find and is not counted.
    for (const RoutineHandle routine : doomed) killed += Kill(routine) ? 1 : 0;
    return killed;
}

void Scheduler::KillAll() {
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot].running) End(slot);
    }
}

bool Scheduler::IsRunning(RoutineHandle routine) const {
    const Entry* entry = Find(routine);
    return entry && !OwnerDead(*entry);
}

int Scheduler::CountTag(std::string_view tag) const {
    const auto it = tags_.find(tag);
    return it == tags_.end() ? 0 : it->second.count;
}

void Scheduler::Tick(const FrameTime& frame) {
    // Until the pass ends, Now reads this copy instead of the live clock, so waits begun in one
    // Tick share the same times.
    now_ = frame;
    ticking_ = true;
    // Routines started during this pass already ran inside Start; they are visited from the next Tick.
    const std::size_t count = order_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const RoutineHandle routine = order_[i];
        if (!Find(routine)) continue;
        if (OwnerDead(slots_[routine.slot])) {
            End(routine.slot);
            continue;
        }
        if (Ready(routine.slot)) Resume(routine.slot);
        if (Find(routine)) order_[kept++] = routine;
    }
    // Survivors were moved to the front. With count 5 and two ended, kept is 3 and indexes 3 and 4
    // go; routines added during the pass lie beyond count and stay.
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept), order_.begin() + static_cast<std::ptrdiff_t>(count));
    ticking_ = false;
}

void Scheduler::TickEndOfFrame() {
    // Waits asked for while these resume belong to the next frame's end.
    endOfFrameDue_.swap(endOfFrame_);
    for (const RoutineHandle routine : endOfFrameDue_) {
        const Entry* entry = Find(routine);
        if (!entry || entry->wait != WaitKind::EndOfFrame) continue;
        if (OwnerDead(*entry)) {
            End(routine.slot);
        } else {
            Resume(routine.slot);
        }
    }
    endOfFrameDue_.clear();
}

bool Scheduler::Suspend(std::uint32_t slot, std::coroutine_handle<> leaf, const WaitRequest& wait) {
    // False lets the awaiting routine go on without suspending, so waiting for an ended routine
    // costs no frame.
    if (wait.kind == WaitKind::Routine && !IsRunning(wait.routine)) return false;
    const FrameTime& now = Now();
    Entry& entry = slots_[slot];
    entry.resume = leaf;
    entry.wait = wait.kind;
    entry.beginFrame = now.frame;
    switch (wait.kind) {
        // Deadlines are absolute: 0.5 seconds begun at time 10.0 are due at 10.5. A wait of zero
        // still takes a later frame, as Ready also compares beginFrame.
        case WaitKind::Seconds: entry.due = now.time + wait.seconds; break;
        case WaitKind::SecondsRealtime: entry.due = now.unscaledTime + wait.seconds; break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(HandleOf(slot)); break;
        case WaitKind::Until:
        case WaitKind::While: entry.predicate = wait.predicate; break;
        case WaitKind::Routine: entry.awaited = wait.routine; break;
        case WaitKind::None:
        case WaitKind::Frame: break;
    }
    return true;
}

const Scheduler::Entry* Scheduler::Find(RoutineHandle routine) const {
    if (!routine || routine.slot >= slots_.size()) return nullptr;
    const Entry& entry = slots_[routine.slot];
    // The generation alone is not enough: a slot keeps it after its routine ends, until TakeSlot
    // reuses the slot.
    return entry.running && entry.generation == routine.generation ? &entry : nullptr;
}

bool Scheduler::Ready(std::uint32_t slot) {
    const Entry& entry = slots_[slot];
    if (entry.executing) return false;
    const bool later = now_.frame > entry.beginFrame;
    switch (entry.wait) {
        case WaitKind::Frame: return later;
        case WaitKind::Seconds: return later && now_.time >= entry.due;
        case WaitKind::SecondsRealtime: return later && now_.unscaledTime >= entry.due;
        case WaitKind::Until:
        case WaitKind::While: return CheckPredicate(slot);
        // A routine whose owner died counts as ended here, even before Tick has released it.
        case WaitKind::Routine: return !IsRunning(entry.awaited);
        case WaitKind::None:
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

bool Scheduler::CheckPredicate(std::uint32_t slot) {
    // The predicate lives in the routine's frame, so the frame counts as executing meanwhile.
    slots_[slot].executing = true;
    bool met = false;
    try {
        const Entry& entry = slots_[slot];
        met = (*entry.predicate)() == (entry.wait == WaitKind::Until);
    } catch (...) {
        Fail(slot, std::current_exception());
    }
    Entry& entry = slots_[slot];
    entry.executing = false;
    // The predicate may have thrown or killed its own routine; either way the release was put off
    // while executing was set, and is made up for here.
    if (!entry.running) {
        Release(slot);
        return false;
    }
    return met;
}

void Scheduler::Resume(std::uint32_t slot) {
    Entry& entry = slots_[slot];
    if (entry.executing) return;
    entry.wait = WaitKind::None;
    entry.executing = true;
    entry.resume.resume();  // may start, kill or end any routine; slots_ may move
    Entry& after = slots_[slot];
    after.executing = false;
    // The root handle is valid even if the routine killed itself, since End leaves an executing
    // frame alone. Testing the root is enough, as a finished child returns to its parent within
    // the same resume.
    if (after.root.done()) {
        if (after.root.promise().error) {
            Fail(slot, after.root.promise().error);
        } else {
            Unlink(slot);
        }
    }
    if (!slots_[slot].running) Release(slot);
}

void Scheduler::Link(std::uint32_t slot, std::string tag) {
    auto& node = *tags_.try_emplace(std::move(tag)).first;
    TagList& list = node.second;
    Entry& entry = slots_[slot];
    // Map nodes keep their address when the map rehashes, so this pointer holds until Unlink
    // erases the tag.
    entry.tag = &node;
    entry.prevInTag = list.tail;
    entry.nextInTag = kNone;
    if (list.tail != kNone) {
        slots_[list.tail].nextInTag = slot;
    } else {
        list.head = slot;
    }
    list.tail = slot;
    ++list.count;
}

void Scheduler::Unlink(std::uint32_t slot) {
    Entry& entry = slots_[slot];
    // Makes a second call harmless: a routine that kills itself and then finishes lowers live_
    // once.
    if (!entry.running) return;
    entry.running = false;
    --live_;
    if (!entry.tag) return;
    TagList& list = entry.tag->second;
    (entry.prevInTag != kNone ? slots_[entry.prevInTag].nextInTag : list.head) = entry.nextInTag;
    (entry.nextInTag != kNone ? slots_[entry.nextInTag].prevInTag : list.tail) = entry.prevInTag;
    // Tags without routines leave the map, so a missing tag means a count of zero. The erase
    // destroys the node behind list, and the entry's pointer to it is cleared next.
    if (--list.count == 0) tags_.erase(tags_.find(entry.tag->first));
    entry.tag = nullptr;
    entry.prevInTag = entry.nextInTag = kNone;
}

void Scheduler::End(std::uint32_t slot) {
    Unlink(slot);
    // An executing frame is released by Resume or CheckPredicate once control is back there.
    if (!slots_[slot].executing) Release(slot);
}

void Scheduler::Release(std::uint32_t slot) {
    Entry& entry = slots_[slot];
    // The handle is moved out and the entry cleared before the destroy, because destructors that
    // start routines can move slots_ and leave entry dangling.
    const Routine::Handle root = std::exchange(entry.root, {});
    entry.resume = {};
    entry.owner.reset();
    entry.predicate = nullptr;
    entry.awaited = {};
    entry.wait = WaitKind::None;
    // The frame's destructors may start or kill routines; the slot is reusable only afterwards.
    if (root) root.destroy();
    free_.push_back(slot);
}

void Scheduler::Fail(std::uint32_t slot, const std::exception_ptr& error) {
    const Entry& entry = slots_[slot];
    // Reported before Unlink, which clears the tag named in the message. The caller still has to
    // release the slot.
    ReportFailure(entry.tag ? std::string_view(entry.tag->first) : std::string_view(), error);
    Unlink(slot);
}

}  // namespace engine
