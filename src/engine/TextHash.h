#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Hashes a std::string key and a std::string_view alike, so an unordered map keyed by text
// (with std::equal_to<>) is looked up without making a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace engine
