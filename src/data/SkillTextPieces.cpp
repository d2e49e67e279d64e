/*
 * Gives checked access to the pieces of a skill text, so that a missing or malformed piece throws
 * instead of yielding a default.
 */
#include "data/SkillTextPieces.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/FormatError.h"

namespace Data {

std::string_view SkillTextPieces::At(std::size_t index) const {
    if (index >= pieces_.size()) {
        // The message counts pieces from 1, so index 2 is reported as piece 3.
        throw std::out_of_range("piece " + std::to_string(index + 1) + " is missing (the text has " +
                                std::to_string(pieces_.size()) + ")");
    }
    return pieces_[index];
}

float SkillTextPieces::Float(std::size_t index) const {
    const std::string_view piece = At(index);
    // from_chars takes a '-' but not a '+', and ignores the locale.
    std::string_view digits = piece;
    // A lone "+" and "+-5" keep their sign, so from_chars refuses them.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    float value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The stop test refuses trailing characters as in "1.5x"; isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    if (digits.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw platform::FormatError("'" + std::string(piece) + "' is not a number");
    }
    return value;
}

}  // namespace Data
