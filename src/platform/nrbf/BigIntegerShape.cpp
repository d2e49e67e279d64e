#include "platform/nrbf/BigIntegerShape.h"

#include <limits>

namespace platform::nrbf {

namespace {
constexpr unsigned long kWordBase = 1UL << 32;
}

BigIntegerShape BigIntegerShape::From(const BigInteger& value) {
    const std::optional<std::int64_t> small = value.TryToInt64();
    if (small && *small > std::numeric_limits<std::int32_t>::min() &&
        *small <= std::numeric_limits<std::int32_t>::max()) {
        return {static_cast<std::int32_t>(*small), std::nullopt};
    }
    BigIntegerShape shape{value.Sign(), std::vector<std::uint32_t>{}};
    BigInteger magnitude = BigInteger::Abs(value);
    while (!magnitude.IsZero()) {
        shape.bits->push_back(static_cast<std::uint32_t>(*(magnitude % kWordBase).TryToInt64()));
        magnitude /= kWordBase;
    }
    return shape;
}

std::optional<BigInteger> BigIntegerShape::ToBigInteger() const {
    if (!bits) {
        return BigInteger(sign);
    }
    if (sign != 1 && sign != -1) {
        return std::nullopt;
    }
    BigInteger value;
    for (auto word = bits->rbegin(); word != bits->rend(); ++word) {
        value *= kWordBase;
        value += static_cast<unsigned long>(*word);
    }
    return sign < 0 ? -std::move(value) : value;
}

} // namespace platform::nrbf
