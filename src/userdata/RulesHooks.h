#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "data/Enums.h"

namespace Data {

// What the live user rows ask of the game rules. The rules fill the slots when they start; an
// empty slot is skipped, so the rows work on their own before the rules exist.
struct RulesHooks {
    // WisdomController.AddExp: adds wisdom experience, levelling up as it covers the costs.
    std::function<void(std::int64_t)> wisdomAddExp;
    // CollectionController.SetCanRewarded: recomputes the collections' red dots per item kind.
    std::function<void()> collectionSetCanRewarded;
    // SeasonPassController.Init: re-derives the pass state once the row holds a new season.
    std::function<void()> seasonPassInit;
};

// The process-wide slots.
RulesHooks& Rules();

// Calls a slot of the hooks when it is filled.
template <class Slot, class... Args>
void CallHook(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

}  // namespace Data
