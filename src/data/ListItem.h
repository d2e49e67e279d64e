#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// The entry of a design list at an index the game computes (an awakening count, a full grade);
// an index outside the list throws std::out_of_range naming the list.
template <class T>
const T& ItemAt(const std::vector<T>& list, std::int64_t index, std::string_view listName) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) {
        throw std::out_of_range(std::string(listName) + " has no entry " + std::to_string(index) + " (it has " +
                                std::to_string(list.size()) + ")");
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace Data
