/*
 * Checks the results of BigInteger's arithmetic and ordering against values written out in
 * decimal, since they pass the 64-bit types. One table of division cases drives two tests, first
 * with big divisors and then with those that fit std::int64_t, so both operand kinds must agree on
 * it. The other tests take the 64-bit extremes, temporaries and aliased operands, powers and
 * signs, and comparisons between values that differ in a single limb. Failed divisions must throw
 * and leave their operand as it was.
 */
#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/bigint/BigInteger.h"

namespace {

using platform::BigInteger;

// These extremes are where built-in arithmetic would overflow or wrap, so a result that passes
// through 64 bits on the way shows up as a wrong value.
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t kUint64Max = std::numeric_limits<std::uint64_t>::max();

BigInteger Big(const std::string& text) { return BigInteger::Parse(text); }

// Quotients truncate toward zero and remainders take the dividend's sign, as .NET gives them.
struct DivisionCase {
    // The four values are decimal text because several, such as 10^30, fit no built-in integer,
    // and so that a failure prints them as written.
    std::string dividend;
    std::string divisor;
    std::string quotient;
    std::string remainder;
};

// The first rows run 7 and 2 through the four sign pairs: -7 / 2 is -3 with -1 left over, where
// flooring would give -4 and 1. The last rows sit on the 64-bit edge: -2^63 / -1 is 2^63, which
// std::int64_t can't hold.
const DivisionCase kDivisionCases[] = {
    {"7", "2", "3", "1"},
    {"-7", "2", "-3", "-1"},
    {"7", "-2", "-3", "1"},
    {"-7", "-2", "3", "-1"},
    {"6", "-3", "-2", "0"},
    {"-6", "3", "-2", "0"},
    {"0", "-5", "0", "0"},
    {"-1", "1000000000000000000000000000000", "0", "-1"},
    {"-1000000000000000000000000000007", "1000000000000000", "-1000000000000000", "-7"},
    {"1000000000000000000000000000007", "-1000000000000000", "-1000000000000000", "7"},
    {"-9223372036854775808", "-1", "9223372036854775808", "0"},
    {"-9223372036854775809", "-9223372036854775808", "1", "-1"},
    {"18446744073709551615", "-9223372036854775808", "-1", "9223372036854775807"},
};

TEST(BigintDivision, TruncatesLikeDotNetWithBigDivisors) {
    for (const DivisionCase& c : kDivisionCases) {
        const BigInteger a = Big(c.dividend);
        const BigInteger b = Big(c.divisor);
        EXPECT_EQ((a / b).ToString(), c.quotient) << c.dividend << " / " << c.divisor;
        EXPECT_EQ((a % b).ToString(), c.remainder) << c.dividend << " % " << c.divisor;
        // The compound forms start from copies, so a keeps the dividend for the check that
        // quotient * divisor + remainder gives it back. For -7 and 2 that is -3 * 2 - 1 = -7.
        BigInteger q = a;
        q /= b;
        BigInteger r = a;
        r %= b;
        EXPECT_EQ(q, Big(c.quotient));
        EXPECT_EQ(r, Big(c.remainder));
        EXPECT_EQ(q * b + r, a);
    }
}

TEST(BigintDivision, TruncatesLikeDotNetWithInt64Divisors) {
    for (const DivisionCase& c : kDivisionCases) {
        const auto divisor = Big(c.divisor).TryToInt64();
        // The row with the divisor 10^30 has no 64-bit form and is left to the test above.
        if (!divisor) {
            continue;
        }
        const BigInteger a = Big(c.dividend);
        EXPECT_EQ((a / *divisor).ToString(), c.quotient) << c.dividend << " / " << *divisor;
        EXPECT_EQ((a % *divisor).ToString(), c.remainder) << c.dividend << " % " << *divisor;
    }
    // An unsigned divisor must not pull the negative dividend into unsigned arithmetic, which
    // would give a huge positive quotient.
    EXPECT_EQ(BigInteger(-7) / 2u, -3);
    EXPECT_EQ(BigInteger(-7) % 2u, -1);
}

// Built-in integer division by zero is undefined and often kills the process, so big, signed and
// unsigned zero divisors each have to be caught before the division.
TEST(BigintDivision, ByZeroThrowsInsteadOfTrapping) {
    BigInteger x = 5;
    EXPECT_THROW(x / BigInteger(0), std::domain_error);
    EXPECT_THROW(x % BigInteger(0), std::domain_error);
    EXPECT_THROW(x / 0, std::domain_error);
    EXPECT_THROW(x % 0u, std::domain_error);
    EXPECT_THROW(x /= 0, std::domain_error);
    EXPECT_THROW(BigInteger(5) / BigInteger(0), std::domain_error);
    // The failed x /= 0 must throw before it writes, so x still holds 5.
    EXPECT_EQ(x, 5);
}

TEST(BigintArithmetic, MixesWithInt64ExtremesWithoutOverflow) {
    EXPECT_EQ(BigInteger(kInt64Min) - 1, Big("-9223372036854775809"));
    EXPECT_EQ(BigInteger(kInt64Max) + 1, Big("9223372036854775808"));
    EXPECT_EQ(BigInteger(kUint64Max) + 1u, Big("18446744073709551616"));
    // Subtracting the minimum can't be done by adding its negation in 64 bits, since 2^63 is one
    // past the maximum.
    EXPECT_EQ(BigInteger(0) - kInt64Min, Big("9223372036854775808"));
    EXPECT_EQ(BigInteger(1) + kInt64Min, kInt64Min + 1);
    EXPECT_EQ(BigInteger(kInt64Min) * -1, Big("9223372036854775808"));
    // (-2^63)^2 is 2^126, a product twice as wide as its operands.
    EXPECT_EQ(BigInteger(kInt64Min) * kInt64Min, Big("85070591730234615865843651857942052864"));
    EXPECT_EQ(10 - BigInteger(3), 7);
    EXPECT_EQ(kInt64Min - BigInteger(1), Big("-9223372036854775809"));
    EXPECT_EQ(3 * BigInteger(-4), -12);
    EXPECT_EQ(5u + BigInteger(-6), -1);

    BigInteger x = 10;
    x += -15;
    EXPECT_EQ(x, -5);
    // The running value goes from -5 to -5 + 2^63 = 9223372036854775803, back within 64 bits
    // although the negated operand isn't.
    x -= kInt64Min;
    EXPECT_EQ(x, Big("9223372036854775803"));
    x *= 0u;
    EXPECT_TRUE(x.IsZero());
}

TEST(BigintArithmetic, EveryOperandFormGivesTheSameResult) {
    const BigInteger a = Big("123456789012345678901234567890");
    const BigInteger b = Big("-987654321098765432109876543210");
    // Returning by value makes a temporary, so copy(a) + b picks the overloads for rvalues while a
    // itself stays unchanged for the next line.
    const auto copy = [](const BigInteger& v) { return v; };
    EXPECT_EQ(copy(a) + b, a + b);
    EXPECT_EQ(a + copy(b), a + b);
    EXPECT_EQ(copy(a) + copy(b), a + b);
    EXPECT_EQ(copy(a) - b, a - b);
    EXPECT_EQ(a - copy(b), a - b);
    EXPECT_EQ(copy(a) - copy(b), a - b);
    EXPECT_EQ(copy(a) * b, a * b);
    EXPECT_EQ(a * copy(b), a * b);
    EXPECT_EQ(copy(a) * copy(b), a * b);
    EXPECT_EQ(copy(b) / a, b / a);
    EXPECT_EQ(copy(b) % a, b % a);
    EXPECT_EQ(-copy(a), -a);
    // Written-out results anchor the comparisons above, which would also pass if the operand forms
    // all shared the same mistake.
    EXPECT_EQ(a - b, Big("1111111110111111111011111111100"));
    EXPECT_EQ(b - a, Big("-1111111110111111111011111111100"));
    EXPECT_EQ(a * b, Big("-121932631137021795226185032733622923332237463801111263526900"));
    // An operand added to itself.
    BigInteger self = a;
    const BigInteger& alias = self;
    // Both sides are one object, so the operator must not lose the right operand while it writes
    // the left: first a + a, then 2a - 2a = 0.
    self += alias;
    EXPECT_EQ(self, a * 2);
    self -= alias;
    EXPECT_TRUE(self.IsZero());
}

TEST(BigintArithmetic, PowAbsSignMinMax) {
    EXPECT_EQ(BigInteger::Pow(10, 30), Big("1" + std::string(30, '0')));
    EXPECT_EQ(BigInteger::Pow(-2, 3), -8);
    EXPECT_EQ(BigInteger::Pow(Big("123456789123456789"), 0), 1);
    // A negative exponent has no integer result and is refused, while an exponent of 0 gives 1.
    EXPECT_THROW(BigInteger::Pow(2, -1), std::out_of_range);
    EXPECT_EQ(BigInteger::Abs(Big("-5" + std::string(40, '0'))), Big("5" + std::string(40, '0')));
    EXPECT_EQ(BigInteger(-3).Sign(), -1);
    EXPECT_EQ(BigInteger(0).Sign(), 0);
    EXPECT_EQ(Big("99999999999999999999999").Sign(), 1);
    EXPECT_EQ(BigInteger::Min(BigInteger(-1), BigInteger(2)), -1);
    EXPECT_EQ(BigInteger::Max(BigInteger(-1), BigInteger(2)), 2);
}

TEST(BigintCompare, OrdersAgainstBigAndSixtyFourBitValues) {
    const BigInteger huge = Big("1" + std::string(30, '0'));
    EXPECT_LT(-huge, kInt64Min);
    EXPECT_GT(huge, kUint64Max);
    EXPECT_GT(BigInteger(kUint64Max), kInt64Max);
    // Between built-in types -1 < 0u is false, because -1 converts to the largest unsigned value.
    // Here the mathematical values are compared.
    EXPECT_LT(BigInteger(-1), 0u);
    EXPECT_EQ(BigInteger(kUint64Max), kUint64Max);
    // Both have the same 64 bits when cut to a word, so equality has to take the sign into
    // account.
    EXPECT_NE(BigInteger(kUint64Max), -1);
    EXPECT_TRUE(5 < BigInteger(6));
    EXPECT_TRUE(BigInteger(6) >= 6);
    EXPECT_LT(-huge, huge);
    EXPECT_EQ(huge <=> huge + 0, std::strong_ordering::equal);
    EXPECT_EQ(Big("-0"), BigInteger(0));
}

// Large values are compared from the top limb down, several limbs at a step: a difference in any
// one limb, at any length and position, must order them, for either sign.
TEST(BigintCompare, OrdersValuesThatDifferInAnySingleLimb) {
    for (int limbs = 2; limbs <= 10; ++limbs) {
        // The division is exact, since 2^(64n) - 1 is a multiple of 3. With limbs of 0x5555...,
        // adding or taking away 1 in one of them neither carries nor borrows, so the neighbours
        // stay equal.
        const BigInteger pattern = (BigInteger::Pow(2, 64 * limbs) - 1) / 3;  // every limb 0x5555...
        // The value parsed back is a separate object with no differing limb, so the comparison has
        // to run through to the lowest one.
        EXPECT_EQ(pattern <=> Big(pattern.ToString()), std::strong_ordering::equal) << limbs;
        for (int at = 0; at < limbs; ++at) {
            const std::string what = std::to_string(limbs) + " limbs, limb " + std::to_string(at);
            const auto expectOrdered = [&what](const BigInteger& low, const BigInteger& high) {
                EXPECT_EQ(low <=> high, std::strong_ordering::less) << what;
                EXPECT_EQ(high <=> low, std::strong_ordering::greater) << what;
            };
            // 2^(64 * at) is a 1 in limb at, counted from the lowest: at = 1 changes the second
            // limb alone.
            const BigInteger bump = BigInteger::Pow(2, 64 * at);
            expectOrdered(pattern, pattern + bump);
            expectOrdered(pattern - bump, pattern);
            // Negation turns the order round: the larger magnitude becomes the smaller value.
            expectOrdered(-(pattern + bump), -pattern);
            expectOrdered(-pattern, -(pattern - bump));
        }
    }
}

} // namespace
