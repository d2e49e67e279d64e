/*
 * Draws uniform ints and floats from a 64-bit Mersenne Twister, and gives callers one shared
 * source that an installed override replaces.
 */
#include "engine/Random.h"

namespace engine {
namespace {
Random* g_override = nullptr;
}

Random::Random(std::uint64_t seed) : engine_(seed) {}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one; the guard above keeps the bounds
    // in order, so Range(3, 4) gives 3.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 random bits give every float step of [0, 1] with both ends reachable.
    const auto bits = static_cast<float>(engine_() >> 40);
    const float unit = bits / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

Random& Random::Shared() {
    static Random builtIn;
    return g_override ? *g_override : builtIn;
}

void Random::SetShared(Random* source) { g_override = source; }

}  // namespace engine
