#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Data {

// A weighted draw: walks the entries in order adding each weight to a running sum and takes the
// first entry whose running sum exceeds the drawn value, so a value equal to a running sum goes
// to the next entry. None when no running sum exceeds it.
template <class Range, class Weight>
std::optional<std::size_t> PickByRunningSum(const Range& entries, std::int64_t drawn, Weight weight) {
    std::int64_t sum = 0;
    std::size_t index = 0;
    for (const auto& entry : entries) {
        sum += weight(entry);
        if (drawn < sum) return index;
        ++index;
    }
    return std::nullopt;
}

// Whether some draw from 0 upward takes an entry at all, that is whether a running sum is above 0.
template <class Range, class Weight>
bool CanPick(const Range& entries, Weight weight) {
    return PickByRunningSum(entries, 0, weight).has_value();
}

}  // namespace Data
