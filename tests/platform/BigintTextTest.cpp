/*
 * Checks how BigInteger is read from and written to text, and what is derived from its value:
 * digit counts, leading digits, logarithms, conversions to built-in types and hashes. Long inputs
 * come from a small generator that repeats for a given seed, so a failure can be reproduced and
 * the expected digits cut from the text itself. Powers of ten and their neighbours serve as the
 * edges, because the digit count changes there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>

#include "platform/FormatError.h"
#include "platform/bigint/BigInteger.h"

namespace {

using platform::BigInteger;

// A decimal text of count digits without a leading zero, the same for the same seed.
std::string Digits(int count, unsigned seed) {
    // A count of 0 gives an empty text, which Parse refuses, so the callers here ask for at least
    // one digit.
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The unsigned arithmetic may wrap without harm. Digits come from bit 16 upward, as the
        // low bits of such a generator repeat in short cycles. Seed 1 becomes 1103527590, which
        // shifted is 16838, so the first digit is 8.
        seed = seed * 1103515245u + 12345u;
        const int digit = static_cast<int>((seed >> 16) % 10);
        // A 0 in front becomes 7: with a leading zero the value would be written back shorter than
        // the text.
        text.push_back(static_cast<char>('0' + (i == 0 && digit == 0 ? 7 : digit)));
    }
    return text;
}

BigInteger PowerOfTen(int k) { return BigInteger::Pow(10, k); }

// The parameter is the number of digits, without the sign.
class BigintTextRoundTrip : public testing::TestWithParam<int> {};

TEST_P(BigintTextRoundTrip, ParseAndToStringGiveTheSameTextBothSigns) {
    // The length goes into the seed, so the texts aren't just prefixes of one another.
    const std::string digits = Digits(GetParam(), 17u + static_cast<unsigned>(GetParam()));
    for (const std::string& text : {digits, "-" + digits}) {
        const BigInteger value = BigInteger::Parse(text);
        EXPECT_EQ(value.ToString(), text);
        // The minus sign isn't counted: "-" and 20 digits still give 20.
        EXPECT_EQ(value.DigitCount(), GetParam());
        EXPECT_EQ(BigInteger::Parse(value.ToString()), value);
    }
}

// One digit is the shortest text, and 20 digits are already more than std::int64_t can hold.
INSTANTIATE_TEST_SUITE_P(Lengths, BigintTextRoundTrip, testing::Values(1, 20, 300, 3000));

TEST(BigintText, AcceptsASignLeadingZerosAndNegativeZero) {
    EXPECT_EQ(BigInteger::Parse("+5"), 5);
    EXPECT_EQ(BigInteger::Parse("-5"), -5);
    EXPECT_EQ(BigInteger::Parse("007"), 7);
    EXPECT_EQ(BigInteger::Parse("-0"), 0);
    // Zero has no sign, so the minus that was read isn't written back.
    EXPECT_EQ(BigInteger::Parse("-0").ToString(), "0");
    EXPECT_EQ(BigInteger::Parse("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(BigInteger::Parse("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
}

TEST(BigintText, TryParseRefusesAnythingButASignAndDigits) {
    // Signs without digits, doubled signs, spaces, separators, fractions, exponents and digits
    // outside ASCII are all refused, though a more lenient number parser might accept several of
    // them.
    const char* const refused[] = {
        "",     "+",      "-",     "+-1",  "-+1",    "--1",  " 1",    "1 ",          "\t1",
        "1\n",  "1,000",  "1.0",   "1e5",  "0x10",   "12a",  "a12",   "\xd9\xa1", // an Arabic-Indic digit
        "1_000", "\xef\xbc\x91", // a full-width digit
    };
    for (const char* text : refused) {
        EXPECT_FALSE(BigInteger::TryParse(text).has_value()) << '"' << text << '"';
    }
    // The bad character comes after 40 good digits, so the check has to reach the end of a long
    // text.
    EXPECT_FALSE(BigInteger::TryParse(Digits(40, 3) + "x").has_value());
    // The length of 4 keeps the NUL and the 3 in the string, which would otherwise end as a valid
    // "12". The literal is split because "\03" would be read as one octal escape.
    EXPECT_FALSE(BigInteger::TryParse(std::string("12\0" "3", 4)).has_value());
}

TEST(BigintText, ParseThrowsAFormatErrorOnRefusedText) {
    EXPECT_THROW(BigInteger::Parse("1.5"), platform::FormatError);
    EXPECT_THROW(BigInteger::Parse(""), platform::FormatError);
}

// 10^k - 1 has k digits and 10^k has k + 1, yet their logarithms are almost equal, so a count
// estimated from the logarithm or the bit length must be corrected here: 999 gives 3 and 1000
// gives 4.
TEST(BigintDigits, DigitCountIsExactAroundEveryPowerOfTen) {
    for (int k = 1; k <= 400; ++k) {
        const BigInteger power = PowerOfTen(k);
        EXPECT_EQ((power - 1).DigitCount(), k) << "10^" << k << " - 1";
        EXPECT_EQ(power.DigitCount(), k + 1) << "10^" << k;
        EXPECT_EQ((power + 1).DigitCount(), k + 1) << "10^" << k << " + 1";
        EXPECT_EQ((-power).DigitCount(), k + 1) << "-10^" << k;
        EXPECT_EQ((1 - power).DigitCount(), k) << "-(10^" << k << " - 1)";
    }
    for (const int k : {1000, 2999, 3000, 10000}) {
        EXPECT_EQ((PowerOfTen(k) - 1).DigitCount(), k);
        EXPECT_EQ(PowerOfTen(k).DigitCount(), k + 1);
    }
}

TEST(BigintDigits, DigitCountMatchesTheWrittenTextForAssortedValues) {
    // Zero counts as one digit, as it is written.
    EXPECT_EQ(BigInteger(0).DigitCount(), 1);
    EXPECT_EQ(BigInteger(std::numeric_limits<std::uint64_t>::max()).DigitCount(), 20);
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).DigitCount(), 19);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The lengths run from 1 to 694: seed 1 gives 8 digits, and seed 100 gives 700 % 700 + 1 =
        // 1.
        const std::string digits = Digits(static_cast<int>(seed * 7 % 700) + 1, seed);
        EXPECT_EQ(BigInteger::Parse(digits).DigitCount(), static_cast<int>(digits.size())) << digits;
    }
}

TEST(BigintDigits, LeadingDigitsCutTheMagnitude) {
    struct Case {
        std::string value;
        // How many digits to take from the front. A value with fewer is returned whole, so "12345"
        // with 6 stays 12345, and the sign is dropped.
        int n;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"0", 6, 0},
        {"12345", 6, 12345},
        {"123456", 6, 123456},
        {"123456789", 6, 123456},
        {"-123456789", 6, 123456},
        {"100000", 6, 100000},
        {"999999999999999999999", 1, 9},
        {"123456789012345678901234567890", 18, 123456789012345678},
        {"1" + std::string(2999, '0'), 6, 100000},
        {Digits(3000, 5), 6, std::stoll(Digits(3000, 5).substr(0, 6))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigInteger::Parse(c.value).LeadingDigits(c.n), c.expected) << c.value.substr(0, 30) << " n=" << c.n;
    }
    // The 40 nines must be cut, not rounded: rounding up would give 1000000, which has seven
    // digits.
    EXPECT_EQ((PowerOfTen(40) - 1).LeadingDigits(6), 999999);
    // The range is 1 to 18, since 19 digits can exceed std::int64_t, whose maximum is about 9.22 *
    // 10^18.
    EXPECT_THROW(BigInteger(5).LeadingDigits(0), std::out_of_range);
    EXPECT_THROW(BigInteger(5).LeadingDigits(19), std::out_of_range);
}

TEST(BigintConversions, Log10HandlesValuesFarBeyondDouble) {
    EXPECT_DOUBLE_EQ(BigInteger(1000).Log10(), 3.0);
    EXPECT_DOUBLE_EQ(BigInteger(1).Log10(), 0.0);
    // 10^400 is beyond the largest double, about 1.8 * 10^308, so the logarithm can't be had by
    // converting the value first.
    EXPECT_NEAR(PowerOfTen(400).Log10(), 400.0, 1e-9);
    EXPECT_NEAR(BigInteger::Parse("5" + std::string(3000, '0')).Log10(), 3000 + std::log10(5.0), 1e-9);
    // Zero and negative values give what std::log10 gives, minus infinity and NaN, and don't
    // throw.
    EXPECT_EQ(BigInteger(0).Log10(), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(BigInteger(-10).Log10()));
}

TEST(BigintConversions, ToDoubleSaturatesOutOfRange) {
    EXPECT_EQ(static_cast<double>(BigInteger(-12345)), -12345.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(PowerOfTen(300)), 1e300);
    EXPECT_EQ(static_cast<double>(PowerOfTen(400)), std::numeric_limits<double>::infinity());
    EXPECT_EQ(static_cast<double>(-PowerOfTen(400)), -std::numeric_limits<double>::infinity());
    // The largest value that truncates to a finite double.
    EXPECT_TRUE(std::isfinite(static_cast<double>(BigInteger::Pow(2, 1024) - 1)));
}

TEST(BigintConversions, ToInt64OnlyWhenTheValueFits) {
    const BigInteger max = std::numeric_limits<std::int64_t>::max();
    const BigInteger min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(max.TryToInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(min.TryToInt64(), std::numeric_limits<std::int64_t>::min());
    // One step past either end gives an empty result, not a wrapped value.
    EXPECT_FALSE((max + 1).TryToInt64().has_value());
    EXPECT_FALSE((min - 1).TryToInt64().has_value());
    EXPECT_EQ(static_cast<std::int64_t>(BigInteger(-42)), -42);
    // The cast has no empty result to give, so it throws where TryToInt64 returns nothing.
    EXPECT_THROW(static_cast<void>(static_cast<std::int64_t>(max + 1)), std::overflow_error);
}

TEST(BigintHash, EqualValuesHashAlikeAndSignCounts) {
    const BigInteger a = BigInteger::Parse(Digits(50, 9));
    const BigInteger b = BigInteger::Parse(Digits(50, 9));
    EXPECT_EQ(std::hash<BigInteger>{}(a), std::hash<BigInteger>{}(b));
    // Unequal values may share a hash in general, but here the sign must change it, or a and -a
    // would collide.
    EXPECT_NE(std::hash<BigInteger>{}(a), std::hash<BigInteger>{}(-a));
    std::unordered_set<BigInteger> set{a, -a, BigInteger(0), BigInteger(7)};
    EXPECT_EQ(set.size(), 4u);
    // b was built separately from a, so finding it takes both an equal hash and an equal
    // comparison.
    EXPECT_EQ(set.count(b), 1u);
    EXPECT_EQ(set.count(BigInteger::Parse("-0")), 1u);
}

} // namespace
