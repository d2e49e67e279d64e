#pragma once

#include <cstdint>

#include "data/Enums.h"

namespace UIs {

// One row of a level, stage or soul tier in the pass popup: its place within the tier and its
// row of the pass table.
struct PassItem {
    std::int32_t index = 0;
    Data::PassType passType{};
    Data::CurrencyType specificPassType{};
    std::int32_t passId = 0;
};

// One row of the season pass: a season reward row's id.
struct SeasonPassRewardItem {
    std::int32_t rewardId = 0;
};

}  // namespace UIs
