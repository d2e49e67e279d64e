#pragma once

#include <cstdint>
#include <tuple>

#include "userdata/SaveRecord.h"

namespace Data {

class DbUserWisdom;

// The saved wisdom row.
struct Wisdom {
    std::int32_t level = 0;
    std::int64_t exp = 0;
    bool isFreeRewarded = false;
    bool isAdRewarded = false;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"level", &Wisdom::level}, SaveKey{"exp", &Wisdom::exp},
                          SaveKey{"isFreeRewarded", &Wisdom::isFreeRewarded},
                          SaveKey{"isAdRewarded", &Wisdom::isAdRewarded}};
    }

    // The new player's: level 1, the rest zero.
    static Wisdom Empty() {
        Wisdom wisdom;
        wisdom.level = 1;
        return wisdom;
    }

    void Set(const DbUserWisdom& row);

    friend bool operator==(const Wisdom&, const Wisdom&) = default;
};

}  // namespace Data
