/*
 * Implements an integer of unlimited size that keeps small values inline in 128 bits and moves to
 * GMP limbs when they no longer fit. Operations try the inline form first; otherwise a Reader
 * shows either form to GMP as a read-only number, and the result is brought back inline where it
 * fits. Comparing, hashing and narrowing lean on that rule, so code that writes limbs directly
 * must end by normalizing. A zeroed large_ marks the inline form, and each path that frees or
 * gives away limbs has to zero it.
 */
#include "platform/bigint/BigInteger.h"

#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "platform/FormatError.h"

namespace platform {

namespace {

constexpr double kLog10Of2 = 0.30102999566398119521;
// Up to this many decimal digits fit an unsigned 64-bit value, and twice as many the inline form.
constexpr std::size_t kDigitsInUnsignedLong = 19;
// The largest 38-digit number, 10^38 - 1, is below 2^127 (about 1.7 * 10^38), so it fits a signed
// 128-bit value with either sign.
constexpr std::size_t kDigitsInline = 2 * kDigitsInUnsignedLong;
constexpr std::uint64_t kTenPower19 = 10'000'000'000'000'000'000ULL;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// At most 19 decimal digits, already checked.
std::uint64_t DigitsValue(std::string_view digits) {
    // Nineteen nines are still below 2^64 (about 1.8 * 10^19), so this cannot overflow. An empty
    // view gives 0.
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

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
    // The value equals mantissa * 2^exponent with the mantissa in [0.5, 1). For 1000 that is
    // 0.9765625 * 2^10, and -0.0103 + 10 * 0.30103 gives 3.
    const double mantissa = std::fabs(mpz_get_d_2exp(&exponent, value));
    return std::log10(mantissa) + static_cast<double>(exponent) * kLog10Of2;
}

} // namespace

// For a large value this only borrows a pointer, so the value must outlive the Reader and keep its
// limbs meanwhile. For an inline one it points into the Reader's own limbs_.
BigInteger::Reader::Reader(const BigInteger& value) {
    if (value.IsLarge()) {
        value_ = &value.large_;
        return;
    }
    // The cast to unsigned comes before the negation, so even the most negative 128-bit value has
    // a defined magnitude.
    const Magnitude128 magnitude = value.small_ < 0 ? -static_cast<Magnitude128>(value.small_) : value.small_;
    limbs_[0] = static_cast<mp_limb_t>(magnitude);
    limbs_[1] = static_cast<mp_limb_t>(magnitude >> 64);
    // The sign of the size carries the sign of the number. GMP drops high zero limbs itself, so
    // passing two is right for short values and for zero too.
    value_ = mpz_roinit_n(&inline_, limbs_, value.small_ < 0 ? -2 : 2);
}

// When both sides are large the existing limbs are reused. Going from large to inline frees them
// and zeroes the header, or the object would still count as large and free them twice.
BigInteger& BigInteger::operator=(const BigInteger& other) {
    if (!other.IsLarge()) {
        if (IsLarge()) {
            mpz_clear(&large_);
            large_ = {};
        }
        small_ = other.small_;
    } else if (IsLarge()) {
        mpz_set(&large_, &other.large_);
    } else {
        mpz_init_set(&large_, &other.large_);
        small_ = 0;
    }
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    // Without this check a self-move would free the limbs it is about to take over.
    if (this != &other) {
        if (IsLarge()) mpz_clear(&large_);
        small_ = other.small_;
        large_ = other.large_;
        // Ownership of the limbs has passed on; a header left in place would have both objects
        // free them.
        other.large_ = {};
    }
    return *this;
}

mpz_ptr BigInteger::Promote() {
    if (!IsLarge()) {
        // The Reader holds its own copy of the inline magnitude, so small_ can be cleared once GMP
        // has copied the limbs.
        const Reader self(*this);
        mpz_init_set(&large_, self.get());
        small_ = 0;
    }
    return &large_;
}

// Goes back to the inline form if the magnitude is at most kSmallMax, and otherwise changes
// nothing. The 128-bit accumulator holds two limbs, so large_ must not have more. Limbs are stored
// lowest first: {5, 1} is read from the top as 1 * 2^64 + 5.
void BigInteger::Demote() {
    const mp_size_t size = large_._mp_size;
    const mp_size_t count = size < 0 ? -size : size;
    Magnitude128 magnitude = 0;
    for (mp_size_t i = count; i-- > 0;) {
        magnitude = (magnitude << 64) | large_._mp_d[i];
    }
    if (magnitude > static_cast<Magnitude128>(kSmallMax)) {
        return;
    }
    mpz_clear(&large_);
    large_ = {};
    small_ = size < 0 ? -static_cast<Small>(magnitude) : static_cast<Small>(magnitude);
}

// Accepts one optional sign followed by digits alone. An empty text, a lone sign, spaces and
// separators give nullopt, while "+5", "-0" and leading zeros are fine.
std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    BigInteger result;
    if (text.size() <= kDigitsInline) {
        // The leading digits in 64 bits, then the last up to 19 in one step: 128-bit steps are slow.
        const std::size_t split = text.size() > kDigitsInUnsignedLong ? text.size() - kDigitsInUnsignedLong : 0;
        // For 25 digits split is 6: the first 6 go into high and the last 19 into low. Up to 19
        // digits split is 0 and high is unused.
        const Magnitude128 high = DigitsValue(text.substr(0, split));
        const std::uint64_t low = DigitsValue(text.substr(split));
        result.small_ = static_cast<Small>(split == 0 ? low : high * kTenPower19 + low);
    } else {
        // Digit values straight into the limbs: no terminated copy, no second scan by GMP.
        std::string digits(text);
        // mpn_set_str takes digit values 0 to 9, not characters.
        for (char& c : digits) {
            c = static_cast<char>(c - '0');
        }
        // Each limb holds more than 19 digits; GMP wants one limb more.
        const std::size_t room = digits.size() / kDigitsInUnsignedLong + 2;
        // For 40 digits this is 40 / 19 + 2 = 4 limbs, though the number needs at most 3.
        mpz_ptr large = result.InitLarge(room);
        mp_limb_t* limbs = mpz_limbs_write(large, static_cast<mp_size_t>(room));
        const mp_size_t count = mpn_set_str(limbs, reinterpret_cast<const unsigned char*>(digits.data()), digits.size(), 10);
        mpz_limbs_finish(large, count);
        // A long text may still be a small number, such as forty zeros and a 7, and has to end up
        // inline like any other 7.
        result.Normalize();
    }
    if (negative) {
        return -std::move(result);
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
    if (!IsLarge()) {
        // Written in two halves of at most 19 digits, as 64-bit conversions are the fast ones.
        char text[48];
        char* end = text;
        if (small_ < 0) {
            *end++ = '-';
        }
        const Magnitude128 magnitude = small_ < 0 ? -static_cast<Magnitude128>(small_) : small_;
        // Even 2^127 / 10^19 is about 1.7 * 10^19, so the upper part fits 64 bits.
        const auto high = static_cast<std::uint64_t>(magnitude / kTenPower19);
        const auto low = static_cast<std::uint64_t>(magnitude % kTenPower19);
        if (high == 0) {
            end = std::to_chars(end, text + sizeof text, low).ptr;
        } else {
            end = std::to_chars(end, text + sizeof text, high).ptr;
            char* lowStart = end;
            end = std::to_chars(end, text + sizeof text, low).ptr;
            const auto width = static_cast<std::size_t>(end - lowStart);
            // The low part must fill 19 places. For 10^19 + 5, high prints "1" and low prints "5";
            // the 5 moves to the last place and 18 zeros fill the gap. The source and target may
            // overlap, hence memmove.
            std::memmove(lowStart + kDigitsInUnsignedLong - width, lowStart, width);
            std::fill(lowStart, lowStart + kDigitsInUnsignedLong - width, '0');
            end = lowStart + kDigitsInUnsignedLong;
        }
        return std::string(text, end);
    }
    // sizeinbase may count one digit too many; room for the sign and the terminator.
    std::string text(mpz_sizeinbase(&large_, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, &large_);
    text.resize(std::char_traits<char>::length(text.data()));
    return text;
}

// Counts decimal digits without the sign; zero has one. Large values are settled by a logarithm
// where possible, since dividing or printing them costs far more.
int BigInteger::DigitCount() const {
    if (!IsLarge()) {
        const Magnitude128 magnitude = small_ < 0 ? -static_cast<Magnitude128>(small_) : small_;
        const auto high = static_cast<unsigned long>(magnitude / kTenPower19);
        return high == 0 ? DigitsOf(static_cast<unsigned long>(magnitude)) : DigitsOf(high) + static_cast<int>(kDigitsInUnsignedLong);
    }
    long exponent = 0;
    const double estimate = Log10OfMagnitude(&large_, exponent);
    const double whole = std::floor(estimate);
    // The estimate's error grows with the bit length; away from a power of ten it settles the count.
    const double margin = 1e-10 + 1e-14 * static_cast<double>(exponent);
    // An estimate of 45.3 means 46 digits. For 10^40 it lies at 40, where rounding could tip it
    // either way, so the exact path below decides.
    if (estimate - whole > margin && whole + 1 - estimate > margin) {
        return static_cast<int>(whole) + 1;
    }
    // sizeinbase is exact or one too large; one comparison with a power of ten decides.
    const std::size_t digits = mpz_sizeinbase(&large_, 10);
    // For forty nines GMP may say 41; the value is below 10^40, so the answer is 40.
    const bool tooLarge = mpz_cmpabs(&large_, PowerOfTen(digits - 1).get_mpz_t()) < 0;
    return static_cast<int>(tooLarge ? digits - 1 : digits);
}

// Gives the first n digits without the sign, cut and not rounded: 123456 with n = 3 is divided by
// 10^3 and gives 123. A shorter value comes back whole, so 42 stays 42. The limit of 18 keeps the
// result within an int64.
std::int64_t BigInteger::LeadingDigits(int n) const {
    if (n < 1 || n > 18) {
        throw std::out_of_range("LeadingDigits takes 1 to 18 digits.");
    }
    const Reader value(*this);
    const int digits = DigitCount();
    if (digits <= n) {
        return std::abs(mpz_get_si(value.get()));
    }
    mpz_class head;
    mpz_tdiv_q(head.get_mpz_t(), value.get(), PowerOfTen(static_cast<unsigned long>(digits - n)).get_mpz_t());
    return std::abs(mpz_get_si(head.get_mpz_t()));
}

double BigInteger::Log10() const {
    if (Sign() < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (Sign() == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    const Reader value(*this);
    // Up to 1024 bits the value fits a double, as mpz_get_d truncates and cannot round up past the
    // largest one.
    if (mpz_sizeinbase(value.get(), 2) <= std::numeric_limits<double>::max_exponent) {
        return std::log10(mpz_get_d(value.get()));
    }
    long exponent = 0;
    return Log10OfMagnitude(value.get(), exponent);
}

BigInteger::operator double() const {
    const Reader value(*this);
    // GMP leaves the result of mpz_get_d open for values beyond the double range, so infinity is
    // chosen here explicitly.
    if (mpz_sizeinbase(value.get(), 2) > std::numeric_limits<double>::max_exponent) {
        return Sign() < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return mpz_get_d(value.get());
}

std::optional<std::int64_t> BigInteger::TryToInt64() const {
    // A large value can be refused unseen, because anything in the int64 range is held inline.
    if (IsLarge() || small_ < std::numeric_limits<std::int64_t>::min() || small_ > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(small_);
}

BigInteger::operator std::int64_t() const {
    const auto value = TryToInt64();
    if (!value) {
        throw std::overflow_error("Value was either too large or too small for an Int64.");
    }
    return *value;
}

BigInteger BigInteger::Abs(BigInteger value) {
    if (value.IsLarge()) {
        mpz_abs(&value.large_, &value.large_);
    } else if (value.small_ < 0) {
        value.small_ = -value.small_;
    }
    return value;
}

// An exponent of 0 gives 1, for a base of 0 as well. A small result such as 2^10 is computed in
// limbs and then normalized.
BigInteger BigInteger::Pow(const BigInteger& value, int exponent) {
    if (exponent < 0) {
        throw std::out_of_range("The exponent must not be negative.");
    }
    const Reader base(value);
    BigInteger result;
    // No room set aside: GMP works out the size of a power itself.
    mpz_init(&result.large_);
    mpz_pow_ui(&result.large_, base.get(), static_cast<unsigned long>(exponent));
    result.Normalize();
    return result;
}

// Hashes the bytes of the magnitude's limbs, which are the same for equal values because high zero
// limbs are not counted. The sign is not in the limbs, so it is mixed in by complementing: 5 and
// -5 hash differently.
std::size_t BigInteger::Hash() const {
    const Reader value(*this);
    const std::string_view limbs(reinterpret_cast<const char*>(mpz_limbs_read(value.get())),
                                 mpz_size(value.get()) * sizeof(mp_limb_t));
    const std::size_t hash = std::hash<std::string_view>{}(limbs);
    return Sign() < 0 ? ~hash : hash;
}

BigInteger BigInteger::operator-() const& {
    if (!IsLarge()) {
        return Inline(-small_);
    }
    BigInteger result;
    // Negation keeps the magnitude, so the same number of limbs is enough and the result stays
    // large.
    mpz_neg(result.InitLarge(mpz_size(&large_)), &large_);
    return result;
}

BigInteger BigInteger::operator-() && {
    if (IsLarge()) {
        mpz_neg(&large_, &large_);
    } else {
        small_ = -small_;
    }
    return std::move(*this);
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    // Checked before either path, since built-in division by zero is undefined and GMP would bring
    // the process down.
    if (other.IsZero()) {
        ThrowDivideByZero();
    }
    if (BothSmall(*this, other)) {
        return SetSmall(small_ / other.small_);
    }
    return InPlace<mpz_tdiv_q>(other);
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero()) {
        ThrowDivideByZero();
    }
    if (BothSmall(*this, other)) {
        return SetSmall(small_ % other.small_);
    }
    return InPlace<mpz_tdiv_r>(other);
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) {
        BigInteger::ThrowDivideByZero();
    }
    if (BigInteger::BothSmall(a, b)) {
        return BigInteger::Inline(a.small_ / b.small_);
    }
    return BigInteger::Apply<mpz_tdiv_q, BigInteger::QuotientLimbs>(a, b);
}

// Truncating division on both paths gives the remainder the sign of the dividend: -7 % 2 is -1 and
// 7 % -2 is 1.
BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) {
        BigInteger::ThrowDivideByZero();
    }
    if (BigInteger::BothSmall(a, b)) {
        return BigInteger::Inline(a.small_ % b.small_);
    }
    return BigInteger::Apply<mpz_tdiv_r, BigInteger::RemainderLimbs>(a, b);
}

void BigInteger::ThrowDivideByZero() {
    throw std::domain_error("Attempted to divide by zero.");
}

// Computes a - *this in the storage of the expiring right operand, so a large one needs no fresh
// result. If the inline difference does not fit, the work moves to GMP.
BigInteger BigInteger::SubtractFrom(const BigInteger& a) && {
    Small r;
    if (BothSmall(a, *this) && Difference(a.small_, small_, r)) {
        small_ = r;
        return std::move(*this);
    }
    const Reader minuend(a);
    mpz_ptr self = Promote();
    // GMP allows the result to be one of its operands, which lets self be both subtrahend and
    // target.
    mpz_sub(self, minuend.get(), self);
    Normalize();
    return std::move(*this);
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.ToString();
}

} // namespace platform
