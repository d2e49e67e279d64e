#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Small text helpers shared by the date and duration forms.
namespace platform::timetext {

// Takes minCount to maxCount decimal digits from the front of text.
inline std::optional<std::int64_t> TakeDigits(std::string_view& text, std::size_t minCount, std::size_t maxCount) {
    std::size_t count = 0;
    std::int64_t value = 0;
    while (count < maxCount && count < text.size() && text[count] >= '0' && text[count] <= '9') {
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    if (count < minCount) {
        return std::nullopt;
    }
    text.remove_prefix(count);
    return value;
}

// Takes one expected character from the front of text.
inline bool TakeChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// Reads an optional fraction "." and 1 to 7 digits as ticks (the digits scaled to seven places).
inline std::optional<std::int64_t> TakeFraction(std::string_view& text) {
    if (!TakeChar(text, '.')) {
        return 0;
    }
    const std::size_t before = text.size();
    auto digits = TakeDigits(text, 1, 7);
    if (!digits) {
        return std::nullopt;
    }
    for (std::size_t count = before - text.size(); count < 7; ++count) {
        *digits *= 10;
    }
    return digits;
}

// Appends value with at least width digits, zero-padded, to a string or a fixed buffer.
template <class Out>
void AppendPadded(Out& out, std::uint64_t value, int width) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int pad = count; pad < width; ++pad) {
        out.push_back('0');
    }
    while (count > 0) {
        out.push_back(digits[--count]);
    }
}

} // namespace platform::timetext
