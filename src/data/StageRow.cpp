/*
 * Answers the stage questions that need more than a stored column: monster lookups and random wave
 * sizes. Monster ids go through ItemAt and then DbMonster::Of, and both draws use the shared
 * random generator.
 */
#include "data/StageRow.h"

#include <stdexcept>

#include "data/ListItem.h"
#include "engine/Random.h"

namespace Data {

bool StageRow::IsBoss() const { return StageType == Data::StageType::Boss; }

const DbMonster& StageRow::GetRandomMonster() const {
    // The upper bound is excluded, so three monsters give index 0, 1 or 2; for an empty list
    // ItemAt throws.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(Monsters.size()));
    return DbMonster::Of(ItemAt(Monsters, index, "Monsters"));
}

std::int32_t StageRow::GetSpawnCoolTime(bool) const { return SpawnCoolTime; }

std::string StageRow::GetBossResource() const { return Boss().Resource; }

const DbMonster& StageRow::Boss() const { return DbMonster::Of(ItemAt(Monsters, 0, "Monsters")); }

std::int32_t RangedStageRow::GetMinSpawnCount(bool) const { return MinSpawnCount; }

std::int32_t RangedStageRow::GetSpawnCount(bool) const { return DrawSpawnCount(MinSpawnCount, MaxSpawnCount); }

std::int32_t DrawSpawnCount(std::int32_t min, std::int32_t max) { return engine::Random::Shared().Range(min, max); }

std::vector<RowProblem> CheckSpawnRange(std::size_t row, std::int32_t min, std::int32_t max,
                                        const std::string& maxColumn) {
    // Equal bounds pass because the draw then returns the minimum; 3 and 6 draw 3, 4 or 5.
    if (min <= max) return {};
    return {{row, maxColumn,
             std::to_string(max) + " is below the minimum " + std::to_string(min) +
                 "; the maximum is excluded from the draw"}};
}

}  // namespace Data
