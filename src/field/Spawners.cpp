/*
 * Picks where a batch of monsters appears. GetSpawner maps the field type to one long-lived
 * spawner; its GetRandomPos draws a starting point, and the normal and side kinds hand that to
 * Grow, which adds neighbours around it. Their cursors persist between batches, so consecutive
 * batches land in different parts of the field.
 */
#include "field/Spawners.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "engine/Random.h"

namespace Fight::Logics::Spawners {
namespace {

using engine::Vector3;

float Uniform(float low, float high) { return engine::Random::Shared().Range(low, high); }

constexpr std::array<Vector3, 4> kNeighbours{{{-1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {1, 0, 0}}};
constexpr float kMinGap = 0.5f;  // Manhattan distance between two positions of a batch

bool Crowded(const std::vector<Vector3>& positions, Vector3 candidate) {
    return std::any_of(positions.begin(), positions.end(),
                       [&](Vector3 p) { return std::abs(p.x - candidate.x) + std::abs(p.y - candidate.y) < kMinGap; });
}

}  // namespace

// The clamps need boundaryX_ >= 0 and boundaryY_ <= 0, as std::clamp requires low <= high.
float Spawner::SelfClampX(float x) const { return std::clamp(x, 0.f, boundaryX_); }
float Spawner::SelfClampY(float y) const { return std::clamp(y, boundaryY_, 0.f); }
float Spawner::SelfClampXWithRandom(float x) const { return SelfClampX(x + Uniform(-0.5f, 0.5f)); }
float Spawner::SelfClampYWithRandom(float y) const { return SelfClampY(y + Uniform(-0.5f, 0.5f)); }

// A count of zero or less still gives one position. Each round either adds positions or moves base
// on, so the loop ends.
std::vector<Vector3> Spawner::Grow(Vector3 first, int count) const {
    std::vector<Vector3> positions{first};
    std::size_t base = 0;
    const auto wanted = static_cast<std::size_t>(std::max(count, 1));
    // When no position has a free neighbour left the batch settles for what it has.
    while (positions.size() < wanted && base < positions.size()) {
        bool accepted = false;
        for (const Vector3& offset : kNeighbours) {
            if (positions.size() >= wanted) break;
            const Vector3 candidate = positions[base] + offset;
            if (!IsValid(candidate.x, candidate.y) || Crowded(positions, candidate)) continue;
            // The gap was tested on the exact neighbour; the stored point is then shifted by up to
            // half a unit per axis, so stored points can lie nearer than kMinGap.
            positions.push_back({SelfClampXWithRandom(candidate.x), SelfClampYWithRandom(candidate.y), 0});
            accepted = true;
        }
        // After a success the search restarts at the first position, which keeps the cluster
        // compact around it.
        base = accepted ? 0 : base + 1;
    }
    return positions;
}

std::vector<Vector3> CenterSpawner::GetRandomPos(int) { return {{boundaryX_ * 0.5f + 3, boundaryY_ * 0.5f, 0}}; }

std::vector<Vector3> NormalSpawner::GetRandomPos(int count) {
    // The cursor can rest at 6 between calls, so it wraps here, before use.
    if (spawnPos_ == 6) spawnPos_ = 0;
    // Cursors 0, 1, 2 give columns 0, 1, 2 in the upper row; 3, 4, 5 give 2, 1, 0 in the lower
    // one.
    const int column = spawnPos_ < 3 ? spawnPos_ : 2 - spawnPos_ % 3;
    const bool upper = spawnPos_ < 3;
    const float x = Uniform(boundaryX_ * static_cast<float>(column) / 3.f, boundaryX_ * static_cast<float>(column + 1) / 3.f);
    const float y = upper ? Uniform(boundaryY_ / 2, 0) : Uniform(boundaryY_, boundaryY_ / 2);
    ++spawnPos_;
    return Grow({SelfClampX(x), SelfClampY(y), 0}, count);
}

std::vector<Vector3> SideSpawner::GetRandomPos(int count) {
    // The cursor starts at 1 and flips before use, so the first batch gets 3: x between 0.6 and
    // 0.8 of boundaryX_.
    spawnPos_ = spawnPos_ == 1 ? 3 : 1;
    const int fifth = spawnPos_ % 5;
    const float x = Uniform(boundaryX_ * static_cast<float>(fifth) / 5.f, boundaryX_ * static_cast<float>(fifth + 1) / 5.f);
    const float y = Uniform(boundaryY_, 0);
    return Grow({SelfClampX(x), SelfClampY(y), 0}, count);
}

SpawnerType SpawnerTypeFor(Data::FieldType fieldType, bool isCenter) {
    if (isCenter || fieldType == Data::FieldType::RaidDungeon) return SpawnerType::Center;
    return fieldType == Data::FieldType::Pet ? SpawnerType::Side : SpawnerType::Normal;
}

ISpawner& GetSpawner(Data::FieldType fieldType, bool isCenter, float boundaryX, float boundaryY) {
    static std::map<SpawnerType, std::unique_ptr<ISpawner>> spawners;
    const SpawnerType type = SpawnerTypeFor(fieldType, isCenter);
    // A new kind gets an empty slot, filled below. Later calls return the same spawner, and the
    // boundaries they pass have no effect.
    auto& slot = spawners[type];
    if (!slot) {
        switch (type) {
            case SpawnerType::Center: slot = std::make_unique<CenterSpawner>(boundaryX, boundaryY); break;
            case SpawnerType::Side: slot = std::make_unique<SideSpawner>(boundaryX, boundaryY); break;
            case SpawnerType::Normal: slot = std::make_unique<NormalSpawner>(boundaryX, boundaryY); break;
        }
    }
    return *slot;
}

}  // namespace Fight::Logics::Spawners
