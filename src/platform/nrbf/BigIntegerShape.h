#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/bigint/BigInteger.h"

namespace platform::nrbf {

// A big integer as System.Numerics.BigInteger keeps it: the value itself in `sign` when it fits an
// Int32 (other than its minimum), else a sign of +-1 and the magnitude as little-endian 32-bit words.
struct BigIntegerShape {
    std::int32_t sign = 0;
    std::optional<std::vector<std::uint32_t>> bits;

    static BigIntegerShape From(const BigInteger& value);
    // Null when the shape is not one the runtime would make (a words array with a sign other than +-1).
    std::optional<BigInteger> ToBigInteger() const;
    // The same from the parts as read, the words only viewed.
    static std::optional<BigInteger> ToBigInteger(std::int32_t sign, std::optional<std::span<const std::uint32_t>> bits);
};

} // namespace platform::nrbf
