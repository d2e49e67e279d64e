/*
 * Checks number texts against a table of locales: digit grouping, decimal mark, rounding and
 * special values for doubles, floats and integers. Most checks name a locale explicitly; the last
 * test leaves it out and follows the locale selected in a Localization service.
 */
#include "engine/localization/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/localization/Localization.h"

namespace engine {
namespace {

// Used for double and std::int64_t, so both kinds of number share one table layout and one
// checking loop.
template <class Value>
struct Case {
    Value value;
    int decimals;
    const char* locale;
    const char* expected;
};

template <class Value>
void ExpectFormats(const std::vector<Case<Value>>& cases) {
    for (const Case<Value>& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.decimals, NumberFormat::ForLocale(c.locale)), c.expected)
            << c.value << " N" << c.decimals << " " << c.locale;
    }
}

TEST(NumberFormatTest, FormatsDoublesPerLocale) {
    // Halves round away from zero, so 2.5 gives 3 and -1234.5 gives -1,235. Rounding follows the
    // decimal digits: 0.15 is stored slightly below 0.15 and still gives 0.2. A result of zero
    // drops its minus sign, so -0.04 gives 0.0. Negative decimals count as none: 5.5 with -1 gives
    // 6.
    ExpectFormats<double>({
        {0, 0, "en", "0"},
        {0, 1, "en", "0.0"},
        {1234.5, 1, "en", "1,234.5"},
        {1234.5, 1, "de", "1.234,5"},
        {1234.5, 1, "es", "1.234,5"},
        {1234.5, 1, "ko", "1,234.5"},
        {1234.5, 1, "ja", "1,234.5"},
        {1234.5, 1, "th", "1,234.5"},
        {1234.5, 1, "zh-hant", "1,234.5"},
        {1234.5, 0, "en", "1,235"},
        {-1234.5, 0, "en", "-1,235"},
        {-1234.56, 1, "de", "-1.234,6"},
        {999, 0, "en", "999"},
        {1000, 0, "en", "1,000"},
        {0.05, 1, "en", "0.1"},
        {-0.05, 1, "en", "-0.1"},
        {0.15, 1, "en", "0.2"},
        {0.04, 1, "en", "0.0"},
        {-0.04, 1, "en", "0.0"},
        {-0.4, 0, "en", "0"},
        {2.5, 0, "en", "3"},
        {0.5, 0, "en", "1"},
        {999.96, 1, "en", "1,000.0"},
        {999999.5, 0, "de", "1.000.000"},
        {123.45, 1, "en", "123.5"},
        {1e15, 0, "en", "1,000,000,000,000,000"},
        {1e20, 0, "en", "100,000,000,000,000,000,000"},
        {123456789012.345, 1, "en", "123,456,789,012.3"},
        {5.5, -1, "en", "6"},
        {std::nan(""), 1, "en", "NaN"},
        {std::numeric_limits<double>::infinity(), 0, "en", "Infinity"},
        {-std::numeric_limits<double>::infinity(), 0, "en", "-Infinity"},
    });
}

TEST(NumberFormatTest, FloatsRoundFromSevenDigits) {
    const NumberFormat en = NumberFormat::ForLocale("en");
    EXPECT_EQ(FormatNumber(1.05f, 1, en), "1.1");
    // Widened to double first, 1.05f is about 1.04999995, and the extra digits put it below the
    // half. Passed as a float above, it is taken as 1.05 and rounds up.
    EXPECT_EQ(FormatNumber(static_cast<double>(1.05f), 1, en), "1.0");
    EXPECT_EQ(FormatNumber(0.1f * 1235, 1, en), "123.5");
    EXPECT_EQ(FormatNumber(0.1f * 100000, 0, en), "10,000");
}

TEST(NumberFormatTest, FormatsIntegersPerLocale) {
    // The smallest value has a magnitude one above the largest, so it cannot be negated within 64
    // signed bits.
    ExpectFormats<std::int64_t>({
        {0, 0, "en", "0"},
        {0, 1, "de", "0,0"},
        {1234567, 0, "en", "1,234,567"},
        {1234567, 0, "de", "1.234.567"},
        {-1234567, 1, "en", "-1,234,567.0"},
        {100, 0, "es", "100"},
        {std::numeric_limits<std::int64_t>::max(), 0, "en", "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), 0, "en", "-9,223,372,036,854,775,808"},
    });
    // Plain int and unsigned arguments are accepted too, without a cast to the 64-bit type.
    EXPECT_EQ(FormatNumber(5, 0, NumberFormat::ForLocale("en")), "5");
    EXPECT_EQ(FormatNumber(70000u, 1, NumberFormat::ForLocale("de")), "70.000,0");
}

TEST(NumberFormatTest, CurrentFormatFollowsTheSelectedLocale) {
    EXPECT_EQ(FormatNumber(1234.5, 1), "1,234.5");  // no service: English
    MemoryPreferenceStore preferences;
    PlayerPrefs::SetStore(&preferences);
    {
        // The folder does not exist, which shows that number formats do not depend on loaded
        // string tables.
        Localization localization("/nonexistent");
        localization.SetLocale("de");
        EXPECT_EQ(FormatNumber(1234.5, 1), "1.234,5");
        // An unknown locale brings back the English format and does not leave the German one in
        // place.
        localization.SetLocale("fr");
        EXPECT_EQ(FormatNumber(1234.5, 1), "1,234.5");
    }
    // The store is set globally by pointer, so it is taken out before the local object goes.
    PlayerPrefs::SetStore(nullptr);
}

}  // namespace
}  // namespace engine
