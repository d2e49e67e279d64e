#pragma once

#include <cstdint>
#include <tuple>

#include "platform/bigint/BigInteger.h"
#include "userdata/SaveRecord.h"

namespace Data {

class DbUserRelic;

// One saved relic: copies held and level.
struct Relic {
    std::int32_t id = 0;
    platform::BigInteger count;
    std::int32_t level = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Relic::id}, SaveKey{"count", &Relic::count}, SaveKey{"level", &Relic::level}};
    }
    void Set(const DbUserRelic& row);
    friend bool operator==(const Relic&, const Relic&) = default;
};

}  // namespace Data
