#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/StageRow.h"

namespace Data {

// The stage ladder: one row per stage, keyed by its number from 1.
class DbStageLevel : public DbModel<DbStageLevel>, public RangedStageRow {
public:
    // A big wave's size range and pause.
    std::int32_t BWMinSpawnCount = 0;
    std::int32_t BWMaxSpawnCount = 0;
    std::int32_t BWSpawnCoolTime = 0;

    std::int32_t GetSpawnCoolTime(bool isBigWave) const override;
    std::int32_t GetMinSpawnCount(bool isBigWave) const override;
    std::int32_t GetSpawnCount(bool isBigWave) const override;
    Managers::Base::BGMType GetBGM() const override { return Managers::Base::BGMType::Field; }
    // The boss's name in the player's language.
    std::string GetBossName() const;

    static std::vector<RowProblem> CheckRows(const RowList<DbStageLevel>& rows);
    static std::vector<std::string> CheckLinks() { return MissingMonsters<DbStageLevel>(); }
    static const platform::nrbf::RowBinding<DbStageLevel>& Binding();
};

}  // namespace Data
