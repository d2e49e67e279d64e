#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Group and decimal separators of a locale's numbers, as "N0"/"N1" write them.
struct NumberFormat {
    char groupSeparator = ',';
    char decimalSeparator = '.';

    static NumberFormat ForLocale(std::string_view localeCode);
    // The format of the selected locale, which stands in for the device's culture.
    static NumberFormat Current();
};

// "N<decimals>": group separators, a fixed number of decimals, halves rounded away from zero.
// A double is first taken to 15 significant digits and a float to 7, as .NET's formatting does,
// so 0.15 shows "0.2" with one decimal and 1.05f shows "1.1". A result of zero carries no sign.
std::string FormatNumber(double value, int decimals, const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(float value, int decimals, const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(std::int64_t value, int decimals, const NumberFormat& format = NumberFormat::Current());

// Any other integer type that fits goes through the 64-bit form, so FormatNumber(5, 0) is not ambiguous.
template <std::integral T>
    requires(!std::same_as<T, std::int64_t> && !std::same_as<T, bool> &&
             (std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t)))
std::string FormatNumber(T value, int decimals, const NumberFormat& format = NumberFormat::Current()) {
    return FormatNumber(static_cast<std::int64_t>(value), decimals, format);
}

}  // namespace engine
