/*
 * Formats numbers with grouping and a fixed count of decimals, working on decimal digits instead
 * of binary values. Floating-point input is turned into significant digits, rounded and then
 * composed; integers skip the first two steps and keep all their digits. The separators come from
 * a NumberFormat chosen by locale.
 */
#include "engine/localization/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/localization/Localization.h"

namespace engine {
namespace {

constexpr int kDoubleDigits = 15;
// Fewer digits hide what widening a float to double exposes: 0.1f becomes 0.10000000149..., which
// at 7 digits is 0.1 again.
constexpr int kFloatDigits = 7;

// A magnitude as decimal digits: 0.d1d2d3... times 10 to the power point.
struct Digits {
    std::string digits;
    int point = 0;
    bool negative = false;
};

Digits SignificantDigits(double value, int precision) {
    char buffer[64];
    // Scientific notation gives the digits and the scale in one go: 1234.5 at precision 7 prints
    // as 1.234500e+03, giving digits 1234500 and point 4.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    const char* exponent = std::strchr(buffer, 'e');
    Digits result;
    result.negative = std::signbit(value);
    result.digits.push_back(buffer[0]);
    result.digits.append(buffer + 2, static_cast<std::size_t>(exponent - (buffer + 2)));  // skips the '.' after the first digit
    result.point = std::atoi(exponent + 1) + 1;
    return result;
}

// Keeps `decimals` digits after the point; a dropped first digit of 5 or more rounds up.
void RoundAt(Digits& number, int decimals) {
    // The number of leading digits that survive. 2.345 to 2 decimals has point 1, so 3 digits
    // stay, and the dropped 5 makes it 2.35.
    const int keep = number.point + decimals;
    // The value is below a tenth of the last place shown, as 0.004 to 1 decimal is, so it cannot
    // round up.
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(number.digits.size())) return;
    const bool up = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (!up) return;
    int i = keep - 1;
    // Carries through nines: 9.996 to 2 decimals keeps 999, which turns into 000; the 1 put in
    // front and the moved point make it 10.00.
    for (; i >= 0 && number.digits[i] == '9'; --i) number.digits[i] = '0';
    if (i >= 0) {
        ++number.digits[i];
    } else {
        number.digits.insert(number.digits.begin(), '1');
        ++number.point;
    }
}

char DigitAt(const Digits& number, int index) {
    // Positions outside the stored digits read as zero, which pads both 0.05 after its point and
    // numbers with few digits.
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index] : '0';
}

std::string Compose(const Digits& number, int decimals, const NumberFormat& format) {
    std::string whole;
    for (int i = 0; i < number.point; ++i) whole.push_back(DigitAt(number, i));
    if (whole.empty()) whole = "0";

    std::string text;
    // Checked after rounding, so -0.004 to 2 decimals shows 0.00 without a minus sign. An empty
    // digit list counts as zero too.
    const bool isZero = std::all_of(number.digits.begin(), number.digits.end(), [](char c) { return c == '0'; });
    if (number.negative && !isZero) text.push_back('-');
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in when the digits left are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) text.push_back(format.groupSeparator);
        text.push_back(whole[i]);
    }
    if (decimals > 0) {
        text.push_back(format.decimalSeparator);
        for (int i = 0; i < decimals; ++i) text.push_back(DigitAt(number, number.point + i));
    }
    return text;
}

std::string FormatFloating(double value, int precision, int decimals, const NumberFormat& format) {
    // Handled first, because these values print without the exponent that SignificantDigits
    // searches for.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    decimals = std::max(decimals, 0);
    Digits number = SignificantDigits(value, precision);
    RoundAt(number, decimals);
    return Compose(number, decimals, format);
}

}  // namespace

NumberFormat NumberFormat::ForLocale(std::string_view localeCode) {
    const std::string code = Localization::NormalizeLocale(localeCode);
    // German and Spanish give 1.234,5 where the others give 1,234.5; an unknown code has already
    // become English.
    if (code == "de" || code == "es") return {'.', ','};
    return {',', '.'};
}

NumberFormat NumberFormat::Current() {
    return ForLocale(Localization::HasCurrent() ? Localization::Current().SelectedLocale() : Localization::kFallbackLocale);
}

std::string FormatNumber(double value, int decimals, const NumberFormat& format) {
    return FormatFloating(value, kDoubleDigits, decimals, format);
}

std::string FormatNumber(float value, int decimals, const NumberFormat& format) {
    return FormatFloating(value, kFloatDigits, decimals, format);
}

std::string FormatNumber(std::int64_t value, int decimals, const NumberFormat& format) {
    // The magnitude in unsigned arithmetic, so the lowest value has one too.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Digits number;
    number.digits = std::to_string(magnitude);
    // The point sits after the last digit, so the decimals are zeros: 1500 with 2 decimals gives
    // 1,500.00 in English.
    number.point = static_cast<int>(number.digits.size());
    number.negative = value < 0;
    return Compose(number, std::max(decimals, 0), format);
}

}  // namespace engine
