#pragma once

#include <gmp.h>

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
//
// Magnitudes below 2^127 live inline in a 128-bit integer, so the sums, small products,
// comparisons and parses of everyday amounts never reach GMP or the allocator; larger ones live
// in GMP. Each value has one form only (inline whenever it fits), so a GMP value is always larger
// in magnitude than every inline one.
class BigInteger {
public:
    BigInteger() = default;
    template <Integer64 T>
    BigInteger(T value) : small_(value) {}
    BigInteger(const BigInteger& other) : small_(other.small_) {
        if (other.IsLarge()) mpz_init_set(&large_, &other.large_);
    }
    BigInteger(BigInteger&& other) noexcept : small_(other.small_), large_(other.large_) { other.large_ = {}; }
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger() {
        if (IsLarge()) mpz_clear(&large_);
    }

    // Optional '+' or '-' then decimal digits, nothing else: no blanks, no separators, not empty.
    static std::optional<BigInteger> TryParse(std::string_view text);
    // As TryParse; throws platform::FormatError on refused text.
    static BigInteger Parse(std::string_view text);

    std::string ToString() const;

    // -1, 0 or 1.
    int Sign() const { return IsLarge() ? mpz_sgn(&large_) : (small_ > 0) - (small_ < 0); }
    bool IsZero() const { return !IsLarge() && small_ == 0; }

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

    BigInteger& operator+=(const BigInteger& other) {
        Small r;
        if (BothSmall(*this, other) && Sum(small_, other.small_, r)) return SetSmall(r);
        return InPlace<mpz_add>(other);
    }
    BigInteger& operator-=(const BigInteger& other) {
        Small r;
        if (BothSmall(*this, other) && Difference(small_, other.small_, r)) return SetSmall(r);
        return InPlace<mpz_sub>(other);
    }
    BigInteger& operator*=(const BigInteger& other) {
        Small r;
        if (BothSmall(*this, other) && Product(small_, other.small_, r)) return SetSmall(r);
        return InPlace<mpz_mul>(other);
    }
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
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        Small r;
        if (BothSmall(a, b) && Sum(a.small_, b.small_, r)) return Inline(r);
        return Apply<mpz_add, SumLimbs>(a, b);
    }
    friend BigInteger operator+(BigInteger&& a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator+(const BigInteger& a, BigInteger&& b) { return std::move(b += a); }
    friend BigInteger operator+(BigInteger&& a, BigInteger&& b) { return std::move(a += b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        Small r;
        if (BothSmall(a, b) && Difference(a.small_, b.small_, r)) return Inline(r);
        return Apply<mpz_sub, SumLimbs>(a, b);
    }
    friend BigInteger operator-(BigInteger&& a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator-(const BigInteger& a, BigInteger&& b) { return std::move(b).SubtractFrom(a); }
    friend BigInteger operator-(BigInteger&& a, BigInteger&& b) { return std::move(a -= b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        Small r;
        if (BothSmall(a, b) && Product(a.small_, b.small_, r)) return Inline(r);
        return Apply<mpz_mul, ProductLimbs>(a, b);
    }
    friend BigInteger operator*(BigInteger&& a, const BigInteger& b) { return std::move(a *= b); }
    friend BigInteger operator*(const BigInteger& a, BigInteger&& b) { return std::move(b *= a); }
    friend BigInteger operator*(BigInteger&& a, BigInteger&& b) { return std::move(a *= b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(BigInteger&& a, const BigInteger& b) { return std::move(a /= b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(BigInteger&& a, const BigInteger& b) { return std::move(a %= b); }

    // With a 64-bit operand, an lvalue gives a fresh result of the right size rather than a copy
    // that then grows.
    template <Integer64 T>
    friend BigInteger operator+(const BigInteger& a, T b) {
        Small r;
        if (!a.IsLarge() && Sum(a.small_, Small(b), r)) return Inline(r);
        return Fresh<AddTo<T>>(a, b);
    }
    template <Integer64 T>
    friend BigInteger operator+(BigInteger&& a, T b) { return std::move(a += b); }
    template <Integer64 T>
    friend BigInteger operator+(T a, const BigInteger& b) { return b + a; }
    template <Integer64 T>
    friend BigInteger operator+(T a, BigInteger&& b) { return std::move(b += a); }
    template <Integer64 T>
    friend BigInteger operator-(const BigInteger& a, T b) {
        Small r;
        if (!a.IsLarge() && Difference(a.small_, Small(b), r)) return Inline(r);
        return Fresh<SubtractTo<T>>(a, b);
    }
    template <Integer64 T>
    friend BigInteger operator-(BigInteger&& a, T b) { return std::move(a -= b); }
    template <Integer64 T>
    friend BigInteger operator-(T a, const BigInteger& b) { return -(b - a); }
    template <Integer64 T>
    friend BigInteger operator-(T a, BigInteger&& b) { return -std::move(b -= a); }
    template <Integer64 T>
    friend BigInteger operator*(const BigInteger& a, T b) {
        Small r;
        if (!a.IsLarge() && Product(a.small_, Small(b), r)) return Inline(r);
        return Fresh<MultiplyTo<T>>(a, b);
    }
    template <Integer64 T>
    friend BigInteger operator*(BigInteger&& a, T b) { return std::move(a *= b); }
    template <Integer64 T>
    friend BigInteger operator*(T a, const BigInteger& b) { return b * a; }
    template <Integer64 T>
    friend BigInteger operator*(T a, BigInteger&& b) { return std::move(b *= a); }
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
    static_assert(GMP_LIMB_BITS == 64 && GMP_NAIL_BITS == 0, "the inline form is two whole 64-bit limbs");

    __extension__ typedef __int128 Small;
    __extension__ typedef unsigned __int128 Magnitude128;
    // The inline range is symmetric, so negating an inline value never leaves it.
    static constexpr Small kSmallMax = static_cast<Small>(~Magnitude128{0} >> 1);

    // A read-only GMP view of a value of either form; inline values are viewed through a copy
    // of their limbs, so the viewed value may change meanwhile. Never copied, as it points
    // into itself.
    class Reader {
    public:
        explicit Reader(const BigInteger& value);
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        mpz_srcptr get() const { return value_; }

    private:
        mp_limb_t limbs_[2];
        __mpz_struct inline_;
        mpz_srcptr value_;
    };

    static bool Sum(Small a, Small b, Small& r) { return !__builtin_add_overflow(a, b, &r) && r >= -kSmallMax; }
    static bool Difference(Small a, Small b, Small& r) { return !__builtin_sub_overflow(a, b, &r) && r >= -kSmallMax; }
    static bool Product(Small a, Small b, Small& r) { return !__builtin_mul_overflow(a, b, &r) && r >= -kSmallMax; }
    static bool BothSmall(const BigInteger& a, const BigInteger& b) { return !a.IsLarge() && !b.IsLarge(); }
    static BigInteger Inline(Small value) {
        BigInteger result;
        result.small_ = value;
        return result;
    }

    bool IsLarge() const { return large_._mp_d != nullptr; }
    BigInteger& SetSmall(Small value) {
        small_ = value;
        return *this;
    }
    // The GMP form of this value, moved there when inline.
    mpz_ptr Promote();
    // Back to the inline form when the GMP value fits it.
    void Normalize() {
        if (large_._mp_size >= -2 && large_._mp_size <= 2) Demote();
    }
    void Demote();
    // Fresh GMP storage with room for a result of this many limbs, so GMP writes it without
    // growing the storage first; the value must be inline.
    mpz_ptr InitLarge(std::size_t limbs) {
        mpz_init2(&large_, static_cast<mp_bitcnt_t>(limbs) * GMP_NUMB_BITS);
        return &large_;
    }
    // Limbs enough for a + b or a - b; for a * b; for the quotient and the remainder of a / b.
    static std::size_t SumLimbs(mpz_srcptr a, mpz_srcptr b) { return (mpz_size(a) > mpz_size(b) ? mpz_size(a) : mpz_size(b)) + 1; }
    static std::size_t ProductLimbs(mpz_srcptr a, mpz_srcptr b) { return mpz_size(a) + mpz_size(b); }
    static std::size_t QuotientLimbs(mpz_srcptr a, mpz_srcptr b) { return mpz_size(a) >= mpz_size(b) ? mpz_size(a) - mpz_size(b) + 1 : 1; }
    static std::size_t RemainderLimbs(mpz_srcptr a, mpz_srcptr b) { return mpz_size(a) < mpz_size(b) ? mpz_size(a) : mpz_size(b); }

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
    template <Integer64 T>
    static void AddTo(mpz_ptr out, mpz_srcptr a, T b) {
        if (b < 0) {
            mpz_sub_ui(out, a, Magnitude(b));
        } else {
            mpz_add_ui(out, a, Magnitude(b));
        }
    }
    template <Integer64 T>
    static void SubtractTo(mpz_ptr out, mpz_srcptr a, T b) {
        if (b < 0) {
            mpz_add_ui(out, a, Magnitude(b));
        } else {
            mpz_sub_ui(out, a, Magnitude(b));
        }
    }
    template <Integer64 T>
    static void MultiplyTo(mpz_ptr out, mpz_srcptr a, T b) {
        if constexpr (std::is_signed_v<T>) {
            mpz_mul_si(out, a, static_cast<long>(b));
        } else {
            mpz_mul_ui(out, a, static_cast<unsigned long>(b));
        }
    }
    template <auto Op, class T>
    static BigInteger Fresh(const BigInteger& a, T b) {
        const Reader source(a);
        BigInteger result;
        // A 64-bit operand adds at most one limb.
        Op(result.InitLarge(mpz_size(source.get()) + 1), source.get(), b);
        result.Normalize();
        return result;
    }
    template <auto Op, class T>
    BigInteger& InPlaceWith(T other) {
        mpz_ptr self = Promote();
        Op(self, self, other);
        Normalize();
        return *this;
    }
    template <void (*Op)(mpz_ptr, mpz_srcptr, mpz_srcptr), std::size_t (*Limbs)(mpz_srcptr, mpz_srcptr)>
    static BigInteger Apply(const BigInteger& a, const BigInteger& b) {
        const Reader x(a);
        const Reader y(b);
        BigInteger result;
        Op(result.InitLarge(Limbs(x.get(), y.get())), x.get(), y.get());
        result.Normalize();
        return result;
    }
    template <void (*Op)(mpz_ptr, mpz_srcptr, mpz_srcptr)>
    BigInteger& InPlace(const BigInteger& other) {
        // Read first: other may be this very value.
        const Reader operand(other);
        return InPlaceWith<Op>(operand.get());
    }
    static int Compare(const BigInteger& a, const BigInteger& b) {
        if (BothSmall(a, b)) return (a.small_ > b.small_) - (a.small_ < b.small_);
        if (a.IsLarge() && b.IsLarge()) return CompareLarge(a.large_, b.large_);
        // A GMP value lies beyond every inline one.
        return a.IsLarge() ? mpz_sgn(&a.large_) : -mpz_sgn(&b.large_);
    }
    // GMP's own comparison, inlined: more limbs means larger in magnitude.
    static int CompareLarge(const __mpz_struct& a, const __mpz_struct& b) {
        if (a._mp_size != b._mp_size) return a._mp_size < b._mp_size ? -1 : 1;
        const int magnitude = CompareLimbs(a._mp_d, b._mp_d, a._mp_size < 0 ? -a._mp_size : a._mp_size);
        return a._mp_size < 0 ? -magnitude : magnitude;
    }
    // mpn_cmp, after skipping equal leading limbs four at a time: values that agree far down
    // take one branch per four limbs rather than one per limb.
    static int CompareLimbs(mp_srcptr a, mp_srcptr b, mp_size_t n) {
        for (; n >= 4 && !FourDiffer(a + n - 4, b + n - 4); n -= 4) {
        }
        return mpn_cmp(a, b, n);
    }
    // In 128-bit steps, which take half the time of four limb compares.
    static bool FourDiffer(mp_srcptr a, mp_srcptr b) {
        typedef mp_limb_t Pair __attribute__((vector_size(16), aligned(8), may_alias));
        const auto pair = [](mp_srcptr limbs, int i) { return *reinterpret_cast<const Pair*>(limbs + i); };
        const Pair bits = (pair(a, 0) ^ pair(b, 0)) | (pair(a, 2) ^ pair(b, 2));
        return (bits[0] | bits[1]) != 0;
    }
    template <Integer64 T>
    int CompareTo(T other) const {
        // A GMP value lies beyond every 64-bit one.
        if (IsLarge()) return mpz_sgn(&large_);
        return (small_ > Small(other)) - (small_ < Small(other));
    }
    static void ThrowDivideByZero();
    // a - *this, computed into this object's storage.
    BigInteger SubtractFrom(const BigInteger& a) &&;

    Small small_ = 0;            // the value while large_ holds none; 0 otherwise
    __mpz_struct large_ = {};    // no limbs while the value is inline
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

template <Integer64 T>
BigInteger& BigInteger::operator+=(T other) {
    Small r;
    if (!IsLarge() && Sum(small_, Small(other), r)) return SetSmall(r);
    return InPlaceWith<AddTo<T>>(other);
}

template <Integer64 T>
BigInteger& BigInteger::operator-=(T other) {
    Small r;
    if (!IsLarge() && Difference(small_, Small(other), r)) return SetSmall(r);
    return InPlaceWith<SubtractTo<T>>(other);
}

template <Integer64 T>
BigInteger& BigInteger::operator*=(T other) {
    Small r;
    if (!IsLarge() && Product(small_, Small(other), r)) return SetSmall(r);
    return InPlaceWith<MultiplyTo<T>>(other);
}

template <Integer64 T>
BigInteger& BigInteger::operator/=(T other) {
    if (other == 0) {
        ThrowDivideByZero();
    }
    if (!IsLarge()) return SetSmall(small_ / Small(other));
    mpz_tdiv_q_ui(&large_, &large_, Magnitude(other));
    if (other < 0) {
        mpz_neg(&large_, &large_);
    }
    Normalize();
    return *this;
}

template <Integer64 T>
BigInteger& BigInteger::operator%=(T other) {
    if (other == 0) {
        ThrowDivideByZero();
    }
    // The remainder's sign follows the dividend, so the divisor's sign does not matter.
    if (!IsLarge()) return SetSmall(small_ % Small(other));
    mpz_tdiv_r_ui(&large_, &large_, Magnitude(other));
    Normalize();
    return *this;
}

} // namespace platform

template <>
struct std::hash<platform::BigInteger> {
    std::size_t operator()(const platform::BigInteger& value) const noexcept { return value.Hash(); }
};
