#pragma once

#include <cstdint>

#include "platform/bigint/BigInteger.h"

// The combat power's mixed integer and floating-point steps.
namespace Controller::PowerMath {

// sqrt(((c / 1000) * p) / 1000 + 1), every step in single precision in that order. 64-bit stats
// keep the radicand well inside the float range.
float CriticalFactor(std::int64_t criticalAttackBonus, std::int64_t criticalProbability);

// The value truncated toward zero; infinities saturate at the largest finite double and NaN gives 0.
platform::BigInteger Truncate(double value);

}  // namespace Controller::PowerMath
