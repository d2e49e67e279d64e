#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// Built-in integers of at most 64 bits that mix with BigInteger without a temporary (bool excluded).
template <class T>
concept Integer64 = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> && sizeof(T) <= 8;

// An arbitrary-precision signed integer with .NET BigInteger semantics: division truncates toward
// zero and the remainder takes the sign of the dividend. Division by zero throws std::domain_error.
class BigInteger {
public:
    BigInteger() = default;
    template <Integer64 T>
    BigInteger(T value) : value_(ToLimbType(value)) {}

    // Optional '+' or '-' then decimal digits, nothing else: no blanks, no separators, not empty.
    static std::optional<BigInteger> TryParse(std::string_view text);
    // As TryParse; throws platform::FormatError on refused text.
    static BigInteger Parse(std::string_view text);

    std::string ToString() const;

    // -1, 0 or 1.
    int Sign() const { return mpz_sgn(value_.get_mpz_t()); }
    bool IsZero() const { return Sign() == 0; }

    // Decimal digits of the magnitude, exactly; zero has one.
    int DigitCount() const;
    // The first n (1..18) digits of the magnitude as a number, or the whole magnitude when it has
    // fewer; found by one division, without writing the number out. Throws std::out_of_range for n.
    std::int64_t LeadingDigits(int n) const;

    // Base-10 logarithm: -infinity for zero, NaN for negative values; exact in scale for any size.
    double Log10() const;
    // Truncated toward zero; values beyond the range of double give +/-infinity.
    explicit operator double() const;
    std::optional<std::int64_t> TryToInt64() const;
    // Throws std::overflow_error when the value does not fit, as .NET's explicit conversion does.
    explicit operator std::int64_t() const;

    static BigInteger Abs(BigInteger value);
    // Throws std::out_of_range for a negative exponent.
    static BigInteger Pow(const BigInteger& value, int exponent);
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }

    std::size_t Hash() const;

    BigInteger operator-() const&;
    BigInteger operator-() &&;

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    template <Integer64 T>
    BigInteger& operator+=(T other);
    template <Integer64 T>
    BigInteger& operator-=(T other);
    template <Integer64 T>
    BigInteger& operator*=(T other);
    template <Integer64 T>
    BigInteger& operator/=(T other);
    template <Integer64 T>
    BigInteger& operator%=(T other);

    // Fresh results for two lvalues; an rvalue operand lends its storage, so chains allocate less.
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Apply<mpz_add>(a, b); }
    friend BigInteger operator+(BigInteger&& a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator+(const BigInteger& a, BigInteger&& b) { return std::move(b += a); }
    friend BigInteger operator+(BigInteger&& a, BigInteger&& b) { return std::move(a += b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Apply<mpz_sub>(a, b); }
    friend BigInteger operator-(BigInteger&& a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator-(const BigInteger& a, BigInteger&& b) { return std::move(b).SubtractFrom(a); }
    friend BigInteger operator-(BigInteger&& a, BigInteger&& b) { return std::move(a -= b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Apply<mpz_mul>(a, b); }
    friend BigInteger operator*(BigInteger&& a, const BigInteger& b) { return std::move(a *= b); }
    friend BigInteger operator*(const BigInteger& a, BigInteger&& b) { return std::move(b *= a); }
    friend BigInteger operator*(BigInteger&& a, BigInteger&& b) { return std::move(a *= b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(BigInteger&& a, const BigInteger& b) { return std::move(a /= b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(BigInteger&& a, const BigInteger& b) { return std::move(a %= b); }

    template <Integer64 T>
    friend BigInteger operator+(BigInteger a, T b) { return std::move(a += b); }
    template <Integer64 T>
    friend BigInteger operator+(T a, BigInteger b) { return std::move(b += a); }
    template <Integer64 T>
    friend BigInteger operator-(BigInteger a, T b) { return std::move(a -= b); }
    template <Integer64 T>
    friend BigInteger operator-(T a, BigInteger b) { return -std::move(b -= a); }
    template <Integer64 T>
    friend BigInteger operator*(BigInteger a, T b) { return std::move(a *= b); }
    template <Integer64 T>
    friend BigInteger operator*(T a, BigInteger b) { return std::move(b *= a); }
    template <Integer64 T>
    friend BigInteger operator/(BigInteger a, T b) { return std::move(a /= b); }
    template <Integer64 T>
    friend BigInteger operator%(BigInteger a, T b) { return std::move(a %= b); }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }
    template <Integer64 T>
    friend bool operator==(const BigInteger& a, T b) { return a.CompareTo(b) == 0; }
    template <Integer64 T>
    friend std::strong_ordering operator<=>(const BigInteger& a, T b) { return a.CompareTo(b) <=> 0; }

private:
    static_assert(sizeof(long) == 8 && sizeof(unsigned long) == 8, "GMP's si/ui calls must take 64-bit values");

    template <Integer64 T>
    static auto ToLimbType(T value) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<long>(value);
        } else {
            return static_cast<unsigned long>(value);
        }
    }
    // |value| without overflow, also for the most negative value.
    template <Integer64 T>
    static unsigned long Magnitude(T value) {
        const auto bits = static_cast<unsigned long>(ToLimbType(value));
        return value < 0 ? 0UL - bits : bits;
    }
    template <void (*Op)(mpz_ptr, mpz_srcptr, mpz_srcptr)>
    static BigInteger Apply(const BigInteger& a, const BigInteger& b) {
        BigInteger result;
        Op(result.Raw(), a.Raw(), b.Raw());
        return result;
    }
    static int Compare(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.Raw(), b.Raw()); }
    template <Integer64 T>
    int CompareTo(T other) const {
        if constexpr (std::is_signed_v<T>) {
            return mpz_cmp_si(Raw(), static_cast<long>(other));
        } else {
            return mpz_cmp_ui(Raw(), static_cast<unsigned long>(other));
        }
    }
    static void ThrowDivideByZero();
    // a - *this, computed into this object's storage.
    BigInteger SubtractFrom(const BigInteger& a) &&;

    mpz_ptr Raw() { return value_.get_mpz_t(); }
    mpz_srcptr Raw() const { return value_.get_mpz_t(); }

    mpz_class value_;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

template <Integer64 T>
BigInteger& BigInteger::operator+=(T other) {
    if (other < 0) {
        mpz_sub_ui(Raw(), Raw(), Magnitude(other));
    } else {
        mpz_add_ui(Raw(), Raw(), Magnitude(other));
    }
    return *this;
}

template <Integer64 T>
BigInteger& BigInteger::operator-=(T other) {
    if (other < 0) {
        mpz_add_ui(Raw(), Raw(), Magnitude(other));
    } else {
        mpz_sub_ui(Raw(), Raw(), Magnitude(other));
    }
    return *this;
}

template <Integer64 T>
BigInteger& BigInteger::operator*=(T other) {
    if constexpr (std::is_signed_v<T>) {
        mpz_mul_si(Raw(), Raw(), static_cast<long>(other));
    } else {
        mpz_mul_ui(Raw(), Raw(), static_cast<unsigned long>(other));
    }
    return *this;
}

template <Integer64 T>
BigInteger& BigInteger::operator/=(T other) {
    if (other == 0) {
        ThrowDivideByZero();
    }
    mpz_tdiv_q_ui(Raw(), Raw(), Magnitude(other));
    if (other < 0) {
        mpz_neg(Raw(), Raw());
    }
    return *this;
}

template <Integer64 T>
BigInteger& BigInteger::operator%=(T other) {
    if (other == 0) {
        ThrowDivideByZero();
    }
    // The remainder's sign follows the dividend, so the divisor's sign does not matter.
    mpz_tdiv_r_ui(Raw(), Raw(), Magnitude(other));
    return *this;
}

} // namespace platform

template <>
struct std::hash<platform::BigInteger> {
    std::size_t operator()(const platform::BigInteger& value) const noexcept { return value.Hash(); }
};
