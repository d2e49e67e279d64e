#include "platform/bigint/BigInteger.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "platform/FormatError.h"

namespace platform {

namespace {

constexpr double kLog10Of2 = 0.30102999566398119521;
// Up to this many decimal digits fit an unsigned 64-bit accumulator.
constexpr std::size_t kDigitsInUnsignedLong = 19;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitsOf(unsigned long value) {
    int digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// log10 |value| for a non-zero value, from its leading bits and its bit length, so that values
// far beyond the range of double still give a finite answer. Also returns the binary exponent.
double Log10OfMagnitude(mpz_srcptr value, long& exponent) {
    const double mantissa = std::fabs(mpz_get_d_2exp(&exponent, value));
    return std::log10(mantissa) + static_cast<double>(exponent) * kLog10Of2;
}

} // namespace

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    BigInteger result;
    if (text.size() <= kDigitsInUnsignedLong) {
        unsigned long magnitude = 0;
        for (const char c : text) {
            magnitude = magnitude * 10 + static_cast<unsigned long>(c - '0');
        }
        mpz_set_ui(result.Raw(), magnitude);
    } else {
        // GMP reads only terminated text.
        const std::string digits(text);
        mpz_set_str(result.Raw(), digits.c_str(), 10);
    }
    if (negative) {
        mpz_neg(result.Raw(), result.Raw());
    }
    return result;
}

BigInteger BigInteger::Parse(std::string_view text) {
    auto result = TryParse(text);
    if (!result) {
        throw FormatError("The value could not be parsed as an integer.");
    }
    return std::move(*result);
}

std::string BigInteger::ToString() const {
    // sizeinbase may count one digit too many; room for the sign and the terminator.
    std::string text(mpz_sizeinbase(Raw(), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, Raw());
    text.resize(std::char_traits<char>::length(text.data()));
    return text;
}

int BigInteger::DigitCount() const {
    if (mpz_size(Raw()) <= 1) {
        return DigitsOf(mpz_getlimbn(Raw(), 0));
    }
    long exponent = 0;
    const double estimate = Log10OfMagnitude(Raw(), exponent);
    const double whole = std::floor(estimate);
    // The estimate's error grows with the bit length; away from a power of ten it settles the count.
    const double margin = 1e-10 + 1e-14 * static_cast<double>(exponent);
    if (estimate - whole > margin && whole + 1 - estimate > margin) {
        return static_cast<int>(whole) + 1;
    }
    // sizeinbase is exact or one too large; one comparison with a power of ten decides.
    const std::size_t digits = mpz_sizeinbase(Raw(), 10);
    const bool tooLarge = mpz_cmpabs(Raw(), PowerOfTen(digits - 1).get_mpz_t()) < 0;
    return static_cast<int>(tooLarge ? digits - 1 : digits);
}

std::int64_t BigInteger::LeadingDigits(int n) const {
    if (n < 1 || n > 18) {
        throw std::out_of_range("LeadingDigits takes 1 to 18 digits.");
    }
    const int digits = DigitCount();
    if (digits <= n) {
        return std::abs(mpz_get_si(Raw()));
    }
    mpz_class head;
    mpz_tdiv_q(head.get_mpz_t(), Raw(), PowerOfTen(static_cast<unsigned long>(digits - n)).get_mpz_t());
    return std::abs(mpz_get_si(head.get_mpz_t()));
}

double BigInteger::Log10() const {
    if (Sign() < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (Sign() == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (mpz_sizeinbase(Raw(), 2) <= std::numeric_limits<double>::max_exponent) {
        return std::log10(mpz_get_d(Raw()));
    }
    long exponent = 0;
    return Log10OfMagnitude(Raw(), exponent);
}

BigInteger::operator double() const {
    if (mpz_sizeinbase(Raw(), 2) > std::numeric_limits<double>::max_exponent) {
        return Sign() < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return mpz_get_d(Raw());
}

std::optional<std::int64_t> BigInteger::TryToInt64() const {
    if (!mpz_fits_slong_p(Raw())) {
        return std::nullopt;
    }
    return mpz_get_si(Raw());
}

BigInteger::operator std::int64_t() const {
    const auto value = TryToInt64();
    if (!value) {
        throw std::overflow_error("Value was either too large or too small for an Int64.");
    }
    return *value;
}

BigInteger BigInteger::Abs(BigInteger value) {
    mpz_abs(value.Raw(), value.Raw());
    return value;
}

BigInteger BigInteger::Pow(const BigInteger& value, int exponent) {
    if (exponent < 0) {
        throw std::out_of_range("The exponent must not be negative.");
    }
    BigInteger result;
    mpz_pow_ui(result.Raw(), value.Raw(), static_cast<unsigned long>(exponent));
    return result;
}

std::size_t BigInteger::Hash() const {
    const std::string_view limbs(reinterpret_cast<const char*>(mpz_limbs_read(Raw())), mpz_size(Raw()) * sizeof(mp_limb_t));
    const std::size_t hash = std::hash<std::string_view>{}(limbs);
    return Sign() < 0 ? ~hash : hash;
}

BigInteger BigInteger::operator-() const& {
    BigInteger result;
    mpz_neg(result.Raw(), Raw());
    return result;
}

BigInteger BigInteger::operator-() && {
    mpz_neg(Raw(), Raw());
    return std::move(*this);
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(Raw(), Raw(), other.Raw());
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(Raw(), Raw(), other.Raw());
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(Raw(), Raw(), other.Raw());
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.IsZero()) {
        ThrowDivideByZero();
    }
    mpz_tdiv_q(Raw(), Raw(), other.Raw());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero()) {
        ThrowDivideByZero();
    }
    mpz_tdiv_r(Raw(), Raw(), other.Raw());
    return *this;
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) {
        BigInteger::ThrowDivideByZero();
    }
    return BigInteger::Apply<mpz_tdiv_q>(a, b);
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) {
        BigInteger::ThrowDivideByZero();
    }
    return BigInteger::Apply<mpz_tdiv_r>(a, b);
}

void BigInteger::ThrowDivideByZero() {
    throw std::domain_error("Attempted to divide by zero.");
}

BigInteger BigInteger::SubtractFrom(const BigInteger& a) && {
    mpz_sub(Raw(), a.Raw(), Raw());
    return std::move(*this);
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.ToString();
}

} // namespace platform
