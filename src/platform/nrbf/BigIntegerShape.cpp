/*
 * Converts between BigInteger and the sign-and-words layout. From picks the smallest form that
 * fits: the sign field alone, then one or two words split off a 64-bit magnitude, then words
 * exported by GMP. ToBigInteger reverses this, again using GMP only past two words. The GMP steps
 * handle magnitudes alone, so the sign is carried separately and applied last.
 */
#include "platform/nrbf/BigIntegerShape.h"

#include <gmpxx.h>

#include <limits>
#include <string>

namespace platform::nrbf {

namespace {

// Words run from the least significant; each word's bytes in the machine's own order.
constexpr int kLeastSignificantFirst = -1;
constexpr int kNativeBytes = 0;

// BigInteger keeps its limbs to itself, so magnitudes past 64 bits cross over as decimal text,
// which GMP converts in better than quadratic time both ways.
mpz_class ToMpz(const BigInteger& magnitude) { return mpz_class(magnitude.ToString(), 10); }
BigInteger FromMpz(const mpz_class& magnitude) { return BigInteger::Parse(magnitude.get_str(10)); }

} // namespace

BigIntegerShape BigIntegerShape::From(const BigInteger& value) {
    const std::optional<std::int64_t> small = value.TryToInt64();
    // The strict lower bound sends -2^31 on to the words form, as sign -1 and the single word
    // 0x80000000.
    if (small && *small > std::numeric_limits<std::int32_t>::min() &&
        *small <= std::numeric_limits<std::int32_t>::max()) {
        return {static_cast<std::int32_t>(*small), std::nullopt};
    }
    BigIntegerShape shape{value.Sign(), std::vector<std::uint32_t>{}};
    const BigInteger magnitude = BigInteger::Abs(value);
    if (const std::optional<std::int64_t> word64 = magnitude.TryToInt64()) {
        const auto bits = static_cast<std::uint64_t>(*word64);
        shape.bits->push_back(static_cast<std::uint32_t>(bits));
        // The high word is added only when it is non-zero: 5000000000 becomes {705032704, 1},
        // while 3000000000 stays a single word.
        if (bits >> 32 != 0) shape.bits->push_back(static_cast<std::uint32_t>(bits >> 32));
        return shape;
    }
    const mpz_class big = ToMpz(magnitude);
    // mpz_export writes through a bare pointer, so the room must exist beforehand. Bits are
    // rounded up to whole words: 2^64 has 65 bits and gets (65 + 31) / 32 = 3.
    shape.bits->resize((mpz_sizeinbase(big.get_mpz_t(), 2) + 31) / 32);
    std::size_t count = 0;
    mpz_export(shape.bits->data(), &count, kLeastSignificantFirst, sizeof(std::uint32_t), kNativeBytes, 0,
               big.get_mpz_t());
    shape.bits->resize(count);
    return shape;
}

std::optional<BigInteger> BigIntegerShape::ToBigInteger() const {
    return bits ? ToBigInteger(sign, std::span<const std::uint32_t>(*bits)) : ToBigInteger(sign, std::nullopt);
}

std::optional<BigInteger> BigIntegerShape::ToBigInteger(std::int32_t sign,
                                                        std::optional<std::span<const std::uint32_t>> bits) {
    if (!bits) {
        return BigInteger(sign);
    }
    // Checked only when words are present; without them sign is the value itself and may be any
    // Int32.
    if (sign != 1 && sign != -1) {
        return std::nullopt;
    }
    BigInteger value;
    if (bits->size() <= 2) {
        std::uint64_t word64 = bits->empty() ? 0 : (*bits)[0];
        // Widened before the shift, since shifting a 32-bit word by 32 is undefined. An empty
        // array reads as zero.
        if (bits->size() == 2) word64 |= std::uint64_t{(*bits)[1]} << 32;
        value = BigInteger(word64);
    } else {
        mpz_class big;
        mpz_import(big.get_mpz_t(), bits->size(), kLeastSignificantFirst, sizeof(std::uint32_t), kNativeBytes, 0,
                   bits->data());
        value = FromMpz(big);
    }
    return sign < 0 ? -std::move(value) : value;
}

} // namespace platform::nrbf
