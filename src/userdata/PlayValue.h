#pragma once

#include <cstdint>

#include "data/Enums.h"

namespace Data {

// A DbPlay tuning value truncated to an integer, as counts and seconds are read. Throws
// std::runtime_error when the table has no row of that kind.
std::int32_t PlayValue(PlayType type);

}  // namespace Data
