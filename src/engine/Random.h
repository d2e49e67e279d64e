#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of randomness. Tests seed it, or install a subclass that
// returns scripted draws.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}());
    virtual ~Random() = default;

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [minInclusive, maxExclusive); min when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value() { return Range(0.f, 1.f); }

    static Random& Shared();
    // Replaces the shared source; null restores the built-in one.
    static void SetShared(Random* source);

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
