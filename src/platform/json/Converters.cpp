/*
 * Reads and writes the JSON forms of scalar types whose conversion needs more than a line in the
 * header. Reading checks the value's kind first, then parses its text, and reports any mismatch as
 * nullopt. Both floating-point types share one pair of templates, so their rules cannot drift
 * apart.
 */
#include "platform/json/Converters.h"

#include <cmath>
#include <limits>

namespace platform::json {

namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

template <std::floating_point T>
std::optional<T> ReadFloating(const Value& value) {
    if (value.IsString()) {
        const std::string& text = value.GetString();
        if (text == kNaN) {
            return std::numeric_limits<T>::quiet_NaN();
        }
        if (text == kInfinity) {
            return std::numeric_limits<T>::infinity();
        }
        if (text == kNegativeInfinity) {
            return -std::numeric_limits<T>::infinity();
        }
        // A quoted number such as "1.5" is refused; only the three exact, case-sensitive names
        // pass.
        return std::nullopt;
    }
    // A literal beyond T's range gives nullopt, not infinity: 1e39 reads as a double but not as a
    // float.
    return value.IsNumber() ? detail::FromChars<T>(value.GetNumberText()) : std::nullopt;
}

template <std::floating_point T>
Value WriteFloating(T value) {
    // JSON has no number literal for non-finite values, so they leave as strings.
    if (std::isnan(value)) {
        return Value::String(std::string(kNaN));
    }
    if (std::isinf(value)) {
        return Value::String(std::string(value > 0 ? kInfinity : kNegativeInfinity));
    }
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // 12 becomes "12.0", while "0.5" and "1e+30" stay as they are; a suffix after an exponent
    // would not be valid JSON.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return Value::Number(std::move(text));
}

} // namespace

std::optional<bool> Converter<bool>::Read(const Value& value) {
    return value.IsBool() ? std::optional<bool>(value.GetBool()) : std::nullopt;
}

std::optional<float> Converter<float>::Read(const Value& value) { return ReadFloating<float>(value); }
Value Converter<float>::Write(float value) { return WriteFloating(value); }
std::optional<double> Converter<double>::Read(const Value& value) { return ReadFloating<double>(value); }
Value Converter<double>::Write(double value) { return WriteFloating(value); }

std::optional<std::string> Converter<std::string>::Read(const Value& value) {
    return value.IsString() ? std::optional<std::string>(value.GetString()) : std::nullopt;
}

std::optional<BigInteger> Converter<BigInteger>::Read(const Value& value) {
    // The literal's own text is parsed, without passing through a double, so long integers keep
    // all their digits.
    if (value.IsNumber()) {
        return BigInteger::TryParse(value.GetNumberText());
    }
    if (value.IsString()) {
        return BigInteger::TryParse(value.GetString());
    }
    return std::nullopt;
}

std::optional<DateTime> Converter<DateTime>::Read(const Value& value) {
    return value.IsString() ? DateTime::TryParseIso(value.GetString()) : std::nullopt;
}

std::optional<TimeSpan> Converter<TimeSpan>::Read(const Value& value) {
    return value.IsString() ? TimeSpan::TryParse(value.GetString()) : std::nullopt;
}

} // namespace platform::json
