#pragma once

#include <string_view>

#include "engine/Math.h"
#include "platform/bigint/BigInteger.h"

namespace Fight {

// Floats a damage number from the hub's pooled damage template at a world position; it goes back
// to its pool when it has faded. Nothing shows without the hub's pools.
void ShowDamageNumber(const platform::BigInteger& damage, engine::Vector3 at, float size, std::string_view style);

}  // namespace Fight
