/*
 * Fills numbered placeholders in a format string and converts text between UTF-8 and UTF-16.
 * FormatText makes a single pass and copies arguments in verbatim, so braces inside an argument
 * are not read as placeholders.
 */
#include "core/TextFormat.h"

#include <cstdint>
#include <unicode/unistr.h>

#include "platform/FormatError.h"

namespace Utils {
namespace {

[[noreturn]] void Refuse(std::string_view format) {
    throw platform::FormatError("Input string was not in a correct format: \"" + std::string(format) + "\"");
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        const bool doubled = at + 1 < format.size() && format[at + 1] == c;
        if (c == '}') {
            // A closing brace outside a placeholder must be doubled; a single one is refused.
            if (!doubled) Refuse(format);
            text += '}';
            ++at;
        } else if (c != '{') {
            text += c;
        } else if (doubled) {
            text += '{';
            ++at;
        } else {
            const std::size_t close = format.find('}', at + 1);
            const std::string_view index = format.substr(at + 1, close == std::string_view::npos ? 0 : close - at - 1);
            // Only one to six digits may stand between the braces, which keeps stoul within range.
            // A format specifier such as "{0:N0}" is refused, so callers pass numbers already
            // formatted.
            if (close == std::string_view::npos || index.empty() || index.size() > 6 ||
                index.find_first_not_of("0123456789") != std::string_view::npos) {
                Refuse(format);
            }
            const std::size_t position = std::stoul(std::string(index));
            if (position >= args.size()) {
                throw platform::FormatError("Index (zero based) must be less than the size of the argument list: \"" +
                                            std::string(format) + "\"");
            }
            text += args.begin()[position];
            // Stops on the closing brace; the loop's own increment then moves past it.
            at = close;
        }
    }
    return text;
}

std::u16string Utf16Units(std::string_view utf8) {
    // Malformed UTF-8 turns into U+FFFD instead of failing.
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    return std::u16string(units.getBuffer(), static_cast<std::size_t>(units.length()));
}

std::string Utf8Text(std::u16string_view units) {
    std::string utf8;
    // A surrogate without its partner comes out as U+FFFD.
    icu::UnicodeString(units.data(), static_cast<std::int32_t>(units.size())).toUTF8String(utf8);
    return utf8;
}

}  // namespace Utils
