#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The parts of text between the separators, empty ones kept: "a||b" gives "a", "", "b".
inline std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

}  // namespace engine
