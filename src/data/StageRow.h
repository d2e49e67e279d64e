#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/DbMonster.h"
#include "data/DesignRules.h"
#include "data/IDbStage.h"
#include "data/RowRules.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// The columns and answers that every stage row with monsters shares: the ladder, the promotion
// trial and the dungeon levels. Wave sizes and music are each table's own.
class StageRow : public IDbStage {
public:
    Data::StageType StageType{};
    std::int32_t MaxMonsterCount = 0;
    std::int32_t SpawnCoolTime = 0;  // seconds; -1 spawns once
    std::int32_t GoalCount = 0;      // kills that clear the stage
    platform::BigInteger MonsterAttack;
    platform::BigInteger MonsterHp;
    platform::BigInteger Power;
    std::vector<std::int32_t> Monsters;  // DbMonster ids; the first is the boss
    std::string Background;

    bool IsBoss() const override;
    const DbMonster& GetRandomMonster() const override;
    std::int32_t GetStageGoalCount() const override { return GoalCount; }
    Data::StageType GetStageType() const override { return StageType; }
    platform::BigInteger GetMonsterAttack() const override { return MonsterAttack; }
    platform::BigInteger GetMonsterHp() const override { return MonsterHp; }
    std::int32_t GetSpawnCoolTime(bool isBigWave) const override;
    std::int32_t GetMaxMonsterCount() const override { return MaxMonsterCount; }
    platform::BigInteger GetPower() const override { return Power; }
    std::string GetBossResource() const override;
    std::string GetBackground() const override { return Background; }

protected:
    // Throws std::out_of_range for an empty list or a missing monster.
    const DbMonster& Boss() const;
};

// A stage whose waves are drawn between a minimum (included) and a maximum (excluded).
class RangedStageRow : public StageRow {
public:
    std::int32_t MinSpawnCount = 0;
    std::int32_t MaxSpawnCount = 0;

    std::int32_t GetMinSpawnCount(bool isBigWave) const override;
    std::int32_t GetSpawnCount(bool isBigWave) const override;
};

// A stage whose waves always have the same size.
class FixedStageRow : public StageRow {
public:
    std::int32_t SpawnCount = 0;

    std::int32_t GetMinSpawnCount(bool) const override { return SpawnCount; }
    std::int32_t GetSpawnCount(bool) const override { return SpawnCount; }
};

// A wave size from min (included) to max (excluded); min when they are equal.
std::int32_t DrawSpawnCount(std::int32_t min, std::int32_t max);

// A finding when the minimum is above the maximum, which the draw excludes.
std::vector<RowProblem> CheckSpawnRange(std::size_t row, std::int32_t min, std::int32_t max,
                                        const std::string& maxColumn);

// Every row has a monster and, for drawn waves, a minimum within the maximum.
template <class T>
std::vector<RowProblem> CheckStageRows(const RowList<T>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Monsters.empty()) problems.push_back({i, "Monsters", "no monster; the first is the boss"});
        if constexpr (std::is_base_of_v<RangedStageRow, T>) {
            Append(problems, CheckSpawnRange(i, rows[i]->MinSpawnCount, rows[i]->MaxSpawnCount, "MaxSpawnCount"));
        }
    }
    return problems;
}

// One line for every monster id of T's rows that DbMonster lacks.
template <class T>
std::vector<std::string> MissingMonsters() {
    std::vector<std::string> problems;
    T::ForEach([&](const T& row) {
        for (std::int32_t monster : row.Monsters) {
            if (!DbMonster::Have(monster)) {
                problems.push_back(RowName(row) + ": monster " + std::to_string(monster) + " is not in DbMonster");
            }
        }
    });
    return problems;
}

}  // namespace Data
