#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Utils {

// Composite formatting of the localised texts: "{0}", "{1}", ... take the arguments by index,
// "{{" and "}}" stand for single braces. A format item with an index past the arguments, or
// any other use of a brace, throws platform::FormatError.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    return FormatText(format, {std::string_view(args)...});
}

}  // namespace Utils
