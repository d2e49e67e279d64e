// Values switch between the inline form and GMP around 2^127; every operation must give what
// GMP alone gives, on both sides of the edge and across it, for every operand form.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/bigint/BigInteger.h"

namespace {

using platform::BigInteger;

// The power comes from GMP and not from BigInteger::Pow, so the test values don't depend on the
// class under test.
std::string PowerOfTwo(int k) {
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 2, static_cast<unsigned long>(k));
    return v.get_str();
}

// Base 10 is given because mpz_class otherwise guesses the base from the prefix and would read a
// leading zero as octal. The parse test below passes such texts.
mpz_class Reference(const std::string& text) { return mpz_class(text, 10); }

// Edges of 64 bits, of the inline form and just past it, and of the 38 digits a parse keeps inline.
std::vector<std::string> EdgeValues() {
    // 38 nines and 10^38 lie on either side of the digit limit, yet both are below 2^127, about
    // 1.7 * 10^38.
    std::vector<std::string> values{"0", "1", "107", "99999999999999999999999999999999999999",
                                    "100000000000000000000000000000000000000"};
    for (int bits : {63, 64, 127, 128}) {
        const mpz_class p = Reference(PowerOfTwo(bits));
        // GMP's p - 1 is an unevaluated expression with a type of its own, so it is turned into an
        // mpz_class before it can share a list with p.
        for (const mpz_class& v : {mpz_class(p - 1), p, mpz_class(p + 1)}) values.push_back(v.get_str());
    }
    // The count is taken before the loop because the loop appends to the same vector. Starting at
    // 1 skips "0", which gives 17 values from zero up and 16 negatives, 33 in all.
    const std::size_t positives = values.size();
    for (std::size_t i = 1; i < positives; ++i) values.push_back("-" + values[i]);
    return values;
}

// 0 and ±1 are the neutral and sign-changing operands, and the two extremes push sums and products
// over the inline edge.
const std::int64_t kSmallOperands[] = {0, 1, -1, 107, std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max()};

// One operator in three BigInteger forms with its GMP counterpart, so a single loop can compare
// them all.
struct Op {
    const char* name;
    std::function<BigInteger(const BigInteger&, const BigInteger&)> fresh;
    // The left operand comes by value, so the compound operator changes a copy and the caller's
    // value can serve the next form.
    std::function<BigInteger(BigInteger, const BigInteger&)> inPlace;
    // Which side is moved from differs by operator: both for +, the right one for - and *, the
    // left one for / and %.
    std::function<BigInteger(BigInteger, BigInteger)> rvalues;
    std::function<mpz_class(const mpz_class&, const mpz_class&)> reference;
    // Set for / and %, whose zero divisors have to be skipped.
    bool divides;
};

// mpz_class division truncates toward zero and its remainder takes the dividend's sign, so its
// results can be compared directly. The reference lambdas build an mpz_class because GMP's
// operators return expressions that refer to their operands.
const Op kOps[] = {
    {"+", [](const BigInteger& a, const BigInteger& b) { return a + b; },
     [](BigInteger a, const BigInteger& b) { return a += b; },
     [](BigInteger a, BigInteger b) { return std::move(a) + std::move(b); },
     [](const mpz_class& a, const mpz_class& b) { return mpz_class(a + b); }, false},
    {"-", [](const BigInteger& a, const BigInteger& b) { return a - b; },
     [](BigInteger a, const BigInteger& b) { return a -= b; },
     [](BigInteger a, BigInteger b) { return a - std::move(b); },
     [](const mpz_class& a, const mpz_class& b) { return mpz_class(a - b); }, false},
    {"*", [](const BigInteger& a, const BigInteger& b) { return a * b; },
     [](BigInteger a, const BigInteger& b) { return a *= b; },
     [](BigInteger a, BigInteger b) { return a * std::move(b); },
     [](const mpz_class& a, const mpz_class& b) { return mpz_class(a * b); }, false},
    {"/", [](const BigInteger& a, const BigInteger& b) { return a / b; },
     [](BigInteger a, const BigInteger& b) { return a /= b; },
     [](BigInteger a, BigInteger b) { return std::move(a) / b; },
     [](const mpz_class& a, const mpz_class& b) { return mpz_class(a / b); }, true},
    {"%", [](const BigInteger& a, const BigInteger& b) { return a % b; },
     [](BigInteger a, const BigInteger& b) { return a %= b; },
     [](BigInteger a, BigInteger b) { return std::move(a) % b; },
     [](const mpz_class& a, const mpz_class& b) { return mpz_class(a % b); }, true},
};

// Brings an ordering to -1, 0 or 1, so that it can be compared with GMP's result and printed on
// failure.
int SignOf(std::strong_ordering order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }

// A value that crossed into the inline range must behave as one parsed there: equal, ordered
// against 64-bit values, hashed alike and written out alike.
void ExpectSameAsParsed(const BigInteger& value, const std::string& text, const std::string& what) {
    // The parsed value is the yardstick: a result that kept the wrong form for its size could
    // still print correctly but compare or hash differently.
    const BigInteger parsed = BigInteger::Parse(text);
    EXPECT_EQ(value.ToString(), text) << what;
    EXPECT_EQ(value, parsed) << what;
    EXPECT_EQ(value.Hash(), parsed.Hash()) << what;
    EXPECT_EQ(value.DigitCount(), parsed.DigitCount()) << what;
    EXPECT_EQ(value.TryToInt64(), parsed.TryToInt64()) << what;
    for (std::int64_t small : kSmallOperands) {
        // GMP's cmp promises just the sign of its result, not ±1, so the next line reduces it. The
        // cast to long, a type mpz_class takes, keeps the value where long has 64 bits.
        const int expected = cmp(Reference(text), static_cast<long>(small));
        EXPECT_EQ(SignOf(value <=> small), (expected > 0) - (expected < 0)) << what << " <=> " << small;
    }
}

// The 33 edge values are paired with one another in both orders, so results leave the inline
// range, as 2^127 - 1 plus 1 does, and come back into it, as 2^127 minus 1 does.
TEST(BigintForms, EveryOperationMatchesGmpAcrossTheInlineEdge) {
    const std::vector<std::string> values = EdgeValues();
    for (const Op& op : kOps) {
        for (const std::string& x : values) {
            for (const std::string& y : values) {
                // GMP raises a fatal error on a zero divisor, which would end the whole test
                // program.
                if (op.divides && y == "0") continue;
                const std::string what = x + " " + op.name + " " + y;
                const std::string expected = op.reference(Reference(x), Reference(y)).get_str();
                const BigInteger a = BigInteger::Parse(x);
                const BigInteger b = BigInteger::Parse(y);
                // The three forms can share a and b: the first takes them by reference and the
                // others get copies.
                ExpectSameAsParsed(op.fresh(a, b), expected, what);
                ExpectSameAsParsed(op.inPlace(a, b), expected, what + " in place");
                ExpectSameAsParsed(op.rvalues(a, b), expected, what + " from temporaries");
            }
        }
    }
}

TEST(BigintForms, SixtyFourBitOperandsMatchGmpAcrossTheInlineEdge) {
    for (const std::string& x : EdgeValues()) {
        const BigInteger a = BigInteger::Parse(x);
        const mpz_class r = Reference(x);
        for (std::int64_t small : kSmallOperands) {
            const mpz_class s(static_cast<long>(small));
            const std::string what = x + " with " + std::to_string(small);
            ExpectSameAsParsed(a + small, mpz_class(r + s).get_str(), what + " +");
            ExpectSameAsParsed(small + a, mpz_class(s + r).get_str(), what + " + (first)");
            ExpectSameAsParsed(a - small, mpz_class(r - s).get_str(), what + " -");
            ExpectSameAsParsed(small - a, mpz_class(s - r).get_str(), what + " - (first)");
            ExpectSameAsParsed(a * small, mpz_class(r * s).get_str(), what + " *");
            // The temporary goes through the overload that may reuse its left operand's storage,
            // unlike the const a above.
            ExpectSameAsParsed(BigInteger(a) * small, mpz_class(r * s).get_str(), what + " * temporary");
            ExpectSameAsParsed(small * a, mpz_class(s * r).get_str(), what + " * (first)");
            BigInteger sum = a;
            ExpectSameAsParsed(sum += small, mpz_class(r + s).get_str(), what + " +=");
            BigInteger difference = a;
            ExpectSameAsParsed(difference -= small, mpz_class(r - s).get_str(), what + " -=");
            BigInteger product = a;
            ExpectSameAsParsed(product *= small, mpz_class(r * s).get_str(), what + " *=");
            // Zero has by now been through sums, differences and products, and just the divisions
            // are left out.
            if (small == 0) continue;
            ExpectSameAsParsed(a / small, mpz_class(r / s).get_str(), what + " /");
            ExpectSameAsParsed(a % small, mpz_class(r % s).get_str(), what + " %");
        }
        // Negation can change the form: -2^127 fits a signed 128-bit integer, while 2^127 doesn't.
        ExpectSameAsParsed(-a, mpz_class(-r).get_str(), x + " negated");
        ExpectSameAsParsed(BigInteger::Abs(a), mpz_class(abs(r)).get_str(), x + " abs");
        EXPECT_EQ(a.Sign(), sgn(r)) << x;
        // Truncated as GMP converts, not rounded as a built-in 128-bit conversion would be.
        EXPECT_EQ(static_cast<double>(a), r.get_d()) << x;
        // Zero and negative values have no finite logarithm to compare.
        if (sgn(r) > 0) {
            EXPECT_DOUBLE_EQ(a.Log10(), std::log10(r.get_d())) << x;
        }
    }
}

TEST(BigintForms, ParseKeepsEveryLengthAndLeadingZerosExact) {
    // This edge has 39 digits, as many as the 39 nines below that exceed it, so length alone can't
    // tell whether a text fits.
    const std::string edge = "170141183460469231731687303715884105727";  // 2^127 - 1
    const std::vector<std::string> texts{edge, "-" + edge, "000000000000000000000000000000000000000000000000012",
                                         "-0000000000000000000000000000000000000000000" + edge,
                                         std::string(38, '9'), std::string(39, '9')};
    for (const std::string& text : texts) {
        const mpz_class r = Reference(text);
        // The expected text is GMP's, without the leading zeros, so a long run of zeros before 12
        // must still give plain "12".
        ExpectSameAsParsed(BigInteger::Parse(text), r.get_str(), text);
    }
}

TEST(BigintForms, CopiesAndMovesKeepTheValueAndLeaveTheSourceUsable) {
    for (const std::string& x : EdgeValues()) {
        const BigInteger original = BigInteger::Parse(x);
        BigInteger copy = original;
        BigInteger assigned = 5;
        assigned = original;
        // 3^200 takes about 317 bits, so this assignment replaces a GMP value, whereas the one
        // above replaces a small 5.
        BigInteger large = BigInteger::Pow(3, 200);
        large = original;
        EXPECT_EQ(copy, original) << x;
        EXPECT_EQ(assigned, original) << x;
        EXPECT_EQ(large, original) << x;
        BigInteger moved = std::move(copy);
        EXPECT_EQ(moved, original) << x;
        copy = BigInteger::Pow(7, 100);  // a moved-from value takes a new one
        EXPECT_EQ(copy, BigInteger::Pow(7, 100));
        // Self-assignment must not release or clear the storage before it has been read.
        BigInteger& self = moved;
        moved = self;
        EXPECT_EQ(moved, original) << x << " assigned to itself";
    }
}

}  // namespace
