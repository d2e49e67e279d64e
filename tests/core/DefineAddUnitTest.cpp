/*
 * Checks how Define shortens large numbers to a few digits and a unit, and how it puts commas
 * between groups of three. A hand-written table fixes the edge cases, and a second table fixes the
 * unit names. A plain text version of the rule, ReferenceAddUnit, is then compared with the real
 * one over a wide range of sizes. The number and text overloads are held to the same answers
 * throughout.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Define.h"

namespace {

using platform::BigInteger;

BigInteger Pow10(int exponent) { return BigInteger::Pow(BigInteger(10), exponent); }

struct UnitCase {
    BigInteger number;
    int digit;
    int behindPoint;
    std::string expected;
};

std::string Repeat(std::string_view part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
}

TEST(DefineAddUnitTest, GivesTheTextOfEachCase) {
    // digit is the most integer digits kept up to the last unit, and behindPoint the most
    // decimals. Decimals are cut, not rounded, so 1999 gives 1.99K. They vanish only when all the
    // kept ones are zero: 1005000 keeps 00 and gives 1M, while 1500 gives 1.50K.
    const std::vector<UnitCase> cases{
        {0, 3, 2, "0"},
        {999, 3, 2, "999"},
        {1000, 3, 2, "1K"},
        {1500, 3, 2, "1.50K"},
        {1990, 3, 2, "1.99K"},
        {1999, 3, 2, "1.99K"},
        {12345, 3, 2, "12.34K"},
        {123456, 3, 2, "123.45K"},
        {999999, 3, 2, "999.99K"},
        {1000000, 3, 2, "1M"},
        {1234567, 3, 2, "1.23M"},
        {1005000, 3, 2, "1M"},
        {1050000, 3, 2, "1.05M"},
        {1500, 3, 1, "1.5K"},
        {1050, 3, 1, "1K"},
        {1999, 3, 0, "1K"},
        {1234567, 3, 4, "1.2345M"},
        {1000050, 3, 4, "1M"},
        {1000500, 3, 4, "1.0005M"},
        {1234567, 6, 0, "1,234K"},
        {999999, 6, 0, "999,999"},
        {1000000, 6, 0, "1,000K"},
        {1234, 4, 0, "1,234"},
        {12345, 4, 0, "12K"},
        {123456789, 5, 0, "123M"},
        {Pow10(30) - 1, 3, 2, "999.99R"},
        {Pow10(30), 3, 2, "1Q"},
        {Pow10(33) - 1, 3, 2, "999.99Q"},
        {Pow10(33), 3, 2, "1AK"},
        {Pow10(31) * 205, 3, 2, "2.05AK"},
        {Pow10(36), 3, 2, "1AM"},
        {Pow10(63), 3, 2, "1BK"},
        {Pow10(783), 3, 2, "1ZK"},
        {Pow10(810) - 1, 3, 2, "999.99ZR"},
        {Pow10(810), 3, 2, "1ZQ"},
        {Pow10(813) - 1, 3, 2, "999.99ZQ"},
        // Past the last unit the integer part grows, so the text still tells the amount.
        {Pow10(813), 3, 2, "1,000ZQ"},
        {Pow10(814) + Pow10(810) * 5, 3, 2, "10,005ZQ"},
        {Pow10(900), 3, 2, "1" + Repeat(",000", 30) + "ZQ"},
        {-1500, 3, 2, "-1.50K"},
        {-999, 3, 2, "-999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.ToString() + " " + std::to_string(c.digit) + " " + std::to_string(c.behindPoint));
        // The minus sign takes no part in the digit count: -999 keeps its three digits and gets no
        // unit.
        EXPECT_EQ(Define::AddUnit(c.number, c.digit, c.behindPoint), c.expected);
        EXPECT_EQ(Define::AddUnit(c.number.ToString(), c.digit, c.behindPoint), c.expected);
    }
}

TEST(DefineAddUnitTest, NamesEachUnitByItsRule) {
    // After ten single letters, a first letter from A to Z is paired with the same ten. For 135,
    // 135 - 11 is 124; 124 / 10 = 12 gives M and 124 % 10 = 4 gives P.
    const std::vector<std::pair<int, std::string>> units{
        {1, "K"},   {2, "M"},   {3, "G"},   {4, "T"},   {5, "P"},   {6, "E"},   {7, "Z"},   {8, "Y"},
        {9, "R"},   {10, "Q"},  {11, "AK"}, {12, "AM"}, {20, "AQ"}, {21, "BK"}, {135, "MP"}, {261, "ZK"},
        {270, "ZQ"},
    };
    for (const auto& [power, unit] : units) {
        EXPECT_EQ(Define::AddUnit(Pow10(3 * power), 3, 2), "1" + unit) << power;
    }
}

// The rule as written for the decimal text: drop three digits at a time while more than
// `digit` remain; past the last unit keep the extra groups in the integer part.
std::string ReferenceAddUnit(const std::string& digits, int digit, int behindPoint) {
    constexpr std::string_view kLetters = "KMGTPEZYRQ";
    const int n = static_cast<int>(digits.size());
    int length = n;
    int groups = 0;
    // With digit at least 3, one integer digit or more is left: 12345 at digit 4 goes from 5
    // digits to 2 in one group, giving 12K.
    while (length > digit) {
        length -= 3;
        ++groups;
    }
    // 10^900 has 901 digits and yields 300 groups at digit 3. The 30 groups past the last unit
    // give 90 digits back, so the integer part is 91 digits long.
    if (groups > 270) {
        length += 3 * (groups - 270);
        groups = 270;
    }
    std::string integer;
    for (int i = 0; i < length; ++i) {
        // Counts from the right: in 1234 the comma falls at i = 1, where three digits remain.
        if (i > 0 && (length - i) % 3 == 0) integer += ',';
        integer += digits[i];
    }
    std::string unit;
    if (groups >= 1 && groups <= 10) unit = std::string(1, kLetters[groups - 1]);
    // The braces build a string of two characters; parentheses would pick the constructor that
    // takes a count and a character.
    if (groups > 10) unit = std::string{static_cast<char>('A' + (groups - 11) / 10), kLetters[(groups - 11) % 10]};
    // length is at most n, so substr stays in range, and with no group dropped it gives an empty
    // text.
    const std::string decimals = digits.substr(length, std::min(n - length, behindPoint));
    // An empty text also counts as all zero, so behindPoint 0 leaves no bare point.
    const bool allZero = decimals.find_first_not_of('0') == std::string::npos;
    return integer + (allZero ? "" : "." + decimals) + unit;
}

TEST(DefineAddUnitTest, MatchesTheFullDecimalTextAtEverySize) {
    // Around every power of ten up to 900 digits, with digits that expose truncation and zeros.
    for (int k = 0; k <= 900; ++k) {
        const BigInteger power = Pow10(k);
        // power / 1000 is zero below 1000, so the 5 shows only from there on: 10^6 gives 7005000,
        // which at digit 3 reads 7M with two decimals and 7.005M with three. No number is
        // negative, as the reference handles no sign.
        const std::vector<BigInteger> numbers{
            power - 1, power, power + 1, power * 7 + power / 1000 * 5, (power * 123456789) / 100 + 9};
        for (const BigInteger& number : numbers) {
            const std::string digits = number.ToString();
            for (int digit = 3; digit <= 8; ++digit) {
                for (int behindPoint = 0; behindPoint <= 4; ++behindPoint) {
                    const std::string expected = ReferenceAddUnit(digits, digit, behindPoint);
                    // ASSERT stops at the first mismatch, since up to 135150 combinations could
                    // otherwise each print a failure.
                    ASSERT_EQ(Define::AddUnit(number, digit, behindPoint), expected)
                        << digits << " " << digit << " " << behindPoint;
                    ASSERT_EQ(Define::AddUnit(digits, digit, behindPoint), expected)
                        << digits << " " << digit << " " << behindPoint;
                }
            }
        }
    }
}

TEST(DefineAddUnitTest, RefusesArgumentsOutsideItsRange) {
    // digit may not go below 3, and behindPoint has to stay within 0 to 4.
    EXPECT_THROW(Define::AddUnit(BigInteger(1000), 2, 2), std::invalid_argument);
    EXPECT_THROW(Define::AddUnit(BigInteger(1000), 3, 5), std::invalid_argument);
    EXPECT_THROW(Define::AddUnit(BigInteger(1000), 3, -1), std::invalid_argument);
    // Text with a stray letter, no characters or a sign alone is refused as well. The explicit
    // string_view picks the text overload.
    EXPECT_THROW(Define::AddUnit(std::string_view("12a4"), 3, 2), std::invalid_argument);
    EXPECT_THROW(Define::AddUnit(std::string_view(""), 3, 2), std::invalid_argument);
    EXPECT_THROW(Define::AddUnit(std::string_view("-"), 3, 2), std::invalid_argument);
}

TEST(DefineAddUnitTest, SeparatesGroupsOfThreeFromTheRight) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},       {"1", "1"},         {"12", "12"},           {"123", "123"},
        {"1234", "1,234"}, {"123456", "123,456"}, {"1234567", "1,234,567"},
    };
    for (const auto& [digits, expected] : cases) {
        // Empty text is allowed here and comes back empty, unlike in AddUnit.
        EXPECT_EQ(Define::AddChunkSeparator(digits), expected) << digits;
    }
}

}  // namespace
