#pragma once

#include <vector>

#include "data/Enums.h"
#include "engine/Math.h"

namespace Fight::Logics::Spawners {

// Where a batch of monsters appears.
class ISpawner {
public:
    virtual ~ISpawner() = default;
    virtual std::vector<engine::Vector3> GetRandomPos(int count) = 0;
};

// The spawn area x in [0, boundaryX], y in [boundaryY, 0], and the loose cluster a batch forms.
class Spawner : public ISpawner {
public:
    Spawner(float boundaryX, float boundaryY) : boundaryX_(boundaryX), boundaryY_(boundaryY) {}

    bool IsValid(float x, float y) const { return x >= 0 && x < boundaryX_ && y < 0 && y >= boundaryY_; }
    float SelfClampX(float x) const;
    float SelfClampY(float y) const;
    float SelfClampXWithRandom(float x) const;
    float SelfClampYWithRandom(float y) const;

protected:
    // Fills positions 1 .. count-1 around the first one; fewer when the area around is full.
    std::vector<engine::Vector3> Grow(engine::Vector3 first, int count) const;

    float boundaryX_;
    float boundaryY_;
};

// One position right of the centre, whatever the count.
class CenterSpawner final : public Spawner {
public:
    using Spawner::Spawner;
    std::vector<engine::Vector3> GetRandomPos(int count) override;
};

// Six sectors (three columns by two rows) visited in a snake, one a batch.
class NormalSpawner final : public Spawner {
public:
    using Spawner::Spawner;
    std::vector<engine::Vector3> GetRandomPos(int count) override;
    int Cursor() const { return spawnPos_; }

private:
    int spawnPos_ = 0;
};

// The second and the fourth fifth of the field in turn, on both sides of the book unit.
class SideSpawner final : public Spawner {
public:
    using Spawner::Spawner;
    std::vector<engine::Vector3> GetRandomPos(int count) override;
    int Cursor() const { return spawnPos_; }

private:
    int spawnPos_ = 1;
};

enum class SpawnerType { Normal = 0, Center = 1, Side = 2 };

// The spawner kind of a run: Center when the stage type asks for it, Side in the pet dungeon,
// Normal elsewhere. A raid stage not flagged for the centre has no kind of its own and gets the
// centre spawner, the one its design expects.
SpawnerType SpawnerTypeFor(Data::FieldType fieldType, bool isCenter);
// The process's spawner of that kind, made with the boundaries on first use; cursors carry on.
ISpawner& GetSpawner(Data::FieldType fieldType, bool isCenter, float boundaryX, float boundaryY);

}  // namespace Fight::Logics::Spawners
