/*
 * Turns a float into its shortest exact text with std::to_chars, which ignores the locale, so the
 * decimal mark is always a point.
 */
#include "data/FieldText.h"

#include <charconv>

namespace Data {

std::string FloatText(float value) {
    // The shortest form of a float needs at most 15 characters (sign, nine digits, point and an
    // exponent such as e-38), so 32 leaves room to spare.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no closing null, so the end of the text must come from result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace Data
