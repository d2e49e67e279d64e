#pragma once

#include <cstdint>
#include <string_view>

#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// One reward line: what is granted, the item's row id for item kinds (0 otherwise) and how many.
class DbReward {
public:
    CurrencyType currencyType = CurrencyType::Dia;
    std::int32_t id = 0;
    std::int64_t count = 0;

    DbReward(CurrencyType currencyType, std::int64_t count, std::int32_t id);
    // "Type:id:count" or "Type:count". Any other number of parts reads nothing and leaves 0 Dia,
    // which is why the table tool refuses such texts. A bad part throws (see DbText.h).
    explicit DbReward(std::string_view reward);

    friend bool operator==(const DbReward&, const DbReward&) = default;
};

// The same line with an arbitrary-precision count, for amounts that grow without bound.
class DbRewardBig {
public:
    CurrencyType currencyType = CurrencyType::Dia;
    std::int32_t id = 0;
    platform::BigInteger count;

    DbRewardBig(CurrencyType currencyType, platform::BigInteger count, std::int32_t id);
    // As DbReward, but the count part must fit 32 bits.
    explicit DbRewardBig(std::string_view reward);

    friend bool operator==(const DbRewardBig&, const DbRewardBig&) = default;
};

}  // namespace Data
