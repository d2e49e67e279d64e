#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Takes a freed slot, or adds one, and moves it to a new generation so that handles to its
// previous occupant read as stale. Generation 0 never occurs: it marks an empty handle.
template <class Slots>
std::uint32_t TakeSlot(Slots& slots, std::vector<std::uint32_t>& freed) {
    std::uint32_t slot;
    if (freed.empty()) {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        slot = freed.back();
        freed.pop_back();
    }
    auto& generation = slots[slot].generation;
    if (++generation == 0) generation = 1;
    return slot;
}

}  // namespace engine
