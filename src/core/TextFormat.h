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

// The text's UTF-16 code units, the units every length rule of the screens counts in: a
// character beyond the basic plane is two, and a malformed UTF-8 sequence reads as U+FFFD.
std::u16string Utf16Units(std::string_view utf8);
// The UTF-8 text of UTF-16 code units; a lone surrogate reads as U+FFFD.
std::string Utf8Text(std::u16string_view units);

}  // namespace Utils
