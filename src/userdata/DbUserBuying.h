#pragma once

#include <cstdint>

namespace Data {

// Purchases of one shop item in its current renewal period. Both fields are plain: the wallet's
// resets and the purchase rules change them in place without announcing it.
struct DbUserBuying {
    std::int32_t ItemId = 0;
    std::int32_t BuyCnt = 0;
};

}  // namespace Data
