#pragma once

#include <functional>
#include <utility>

#include "platform/time/DateTime.h"

namespace Data {

// What the wisdom row asks of the save snapshot: the save's wisdomResetDate, read and written by
// the wisdom day change. The snapshot points the slots at its record when it is made or loaded.
struct EquipmentHooks {
    std::function<platform::DateTime()> wisdomResetDate;
    std::function<void(platform::DateTime)> setWisdomResetDate;
};

// The process-wide slots.
EquipmentHooks& EquipmentRules();

// Calls a slot of the hooks when it is filled.
template <class Slot, class... Args>
void CallHook(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

// Asks a slot of the hooks, or answers the fallback when it is empty.
template <class Result, class Slot, class... Args>
Result AskHook(const Slot& slot, Result fallback, Args&&... args) {
    return slot ? Result(slot(std::forward<Args>(args)...)) : std::move(fallback);
}

}  // namespace Data
