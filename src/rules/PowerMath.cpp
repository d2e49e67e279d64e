/*
 * Computes floating-point steps of a power figure and turns a double into an exact big integer;
 * both functions depend on their arguments alone.
 */
#include "rules/PowerMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Controller::PowerMath {

float CriticalFactor(std::int64_t criticalAttackBonus, std::int64_t criticalProbability) {
    // With c = 500 and p = 1000 the radicand is 0.5 * 1000 / 1000 + 1 = 1.5.
    const float c = static_cast<float>(criticalAttackBonus);
    const float p = static_cast<float>(criticalProbability);
    return std::sqrt(c / 1000.f * p / 1000.f + 1.f);
}

platform::BigInteger Truncate(double value) {
    if (std::isnan(value)) return 0;
    const double finite = std::clamp(value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    const double whole = std::trunc(finite);
    // Below 2^62 the value fits a 64-bit integer exactly.
    if (std::fabs(whole) < 0x1p62) return static_cast<std::int64_t>(whole);
    // Larger doubles are integers: mantissa x 2^exponent, both exact.
    int exponent = 0;
    // frexp gives a mantissa of magnitude 0.5 up to 1, so scaling by 2^53 leaves an integer. For
    // 2^62 it returns 0.5 and 63: digits is 2^52 and the power is 2^10.
    const double mantissa = std::frexp(whole, &exponent);
    constexpr int kMantissaBits = std::numeric_limits<double>::digits;
    const auto digits = static_cast<std::int64_t>(std::ldexp(mantissa, kMantissaBits));
    return digits * platform::BigInteger::Pow(2, exponent - kMantissaBits);
}

}  // namespace Controller::PowerMath
