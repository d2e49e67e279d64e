#pragma once

#include <cstdint>

#include "platform/bigint/BigInteger.h"

namespace Data {

// One level of a gold-bought stat's curve.
class IDbCharacterStat {
public:
    virtual ~IDbCharacterStat() = default;

    // The stat's value at this level.
    virtual std::int64_t GetValue() const = 0;
    // The gold that buying this level costs.
    virtual platform::BigInteger GetSpendCount() const = 0;
    // The highest level of the curve.
    virtual std::int32_t GetMaxLevel() const = 0;
};

}  // namespace Data
