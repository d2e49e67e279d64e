/*
 * Splits text at colons and turns parts into integers, accepting a part only if all of it is a
 * number. Bad form and a value out of range throw different exceptions.
 */
#include "data/DbText.h"

#include <charconv>

#include "platform/FormatError.h"

namespace Data {
namespace {

template <class Int>
Int ParseInteger(std::string_view part) {
    // from_chars takes a '-' but not a '+'.
    std::string_view digits = part;
    // "+5" becomes "5", but "+-5" keeps its plus so that it is refused instead of read as -5.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    Int value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // For int32, "99999999999" is an overflow, but with a trailing letter it falls through to the
    // format error, as do "12x" and an empty part.
    if (error == std::errc::result_out_of_range && stop == end) {
        throw std::overflow_error("'" + std::string(part) + "' is beyond the range of the number");
    }
    if (error != std::errc() || stop != end) {
        throw platform::FormatError("'" + std::string(part) + "' is not an integer");
    }
    return value;
}

}  // namespace

// The parts point into text, so its characters must outlive them. Empty parts are kept: "1::3"
// gives three parts and an empty text gives one.
std::vector<std::string_view> SplitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        if (colon == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
}

std::int32_t ParseInt32(std::string_view part) { return ParseInteger<std::int32_t>(part); }

std::int64_t ParseInt64(std::string_view part) { return ParseInteger<std::int64_t>(part); }

}  // namespace Data
