#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbStage.h"
#include "data/RowRules.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// The training ground: one fixed target that takes damage for a while; the total damage dealt
// decides the training level reached. Rows are levels 1, 2, ... with rising damage.
class DbTrainingGroundLevel : public DbModel<DbTrainingGroundLevel>, public IDbStage {
public:
    platform::BigInteger Damage;  // the total damage that reaches this level
    std::string Background = "_dungeonTraining";

    // The level that a total damage reaches: 0 below the first row, the last level past every row.
    static std::int32_t GetLevelOfDamage(const platform::BigInteger& damage);

    bool IsBoss() const override { return false; }
    const DbMonster& GetRandomMonster() const override;
    std::int32_t GetStageGoalCount() const override { return 0; }
    StageType GetStageType() const override { return StageType::Training; }
    platform::BigInteger GetMonsterAttack() const override { return 0; }
    platform::BigInteger GetMonsterHp() const override { return 0; }
    std::int32_t GetSpawnCoolTime(bool) const override { return -1; }
    std::int32_t GetMaxMonsterCount() const override { return 1; }
    std::int32_t GetMinSpawnCount(bool) const override { return 1; }
    std::int32_t GetSpawnCount(bool) const override { return 1; }
    // The training panel shows no recommended power; asking throws std::logic_error.
    platform::BigInteger GetPower() const override;
    std::string GetBossResource() const override;
    std::string GetBackground() const override { return Background; }
    Managers::Base::BGMType GetBGM() const override { return Managers::Base::BGMType::Dungeon1; }

    static std::vector<RowProblem> CheckRows(const RowList<DbTrainingGroundLevel>& rows);
    static const platform::nrbf::RowBinding<DbTrainingGroundLevel>& Binding();
};

}  // namespace Data
