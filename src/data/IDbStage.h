#pragma once

#include <cstdint>
#include <string>

#include "core/SoundTypes.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

class DbMonster;

// One stage row as the battle field reads it for a run, whichever table it comes from: the
// ladder, the promotion trial or a dungeon level.
class IDbStage {
public:
    virtual ~IDbStage() = default;

    virtual bool IsBoss() const = 0;
    // One of the stage's monsters, drawn uniformly.
    virtual const DbMonster& GetRandomMonster() const = 0;
    virtual std::int32_t GetStageGoalCount() const = 0;
    virtual StageType GetStageType() const = 0;
    virtual platform::BigInteger GetMonsterAttack() const = 0;
    virtual platform::BigInteger GetMonsterHp() const = 0;
    // Seconds between waves; -1 spawns one wave and stops.
    virtual std::int32_t GetSpawnCoolTime(bool isBigWave) const = 0;
    // A wave spawns only while the monsters alive plus its minimum count stay within this.
    virtual std::int32_t GetMaxMonsterCount() const = 0;
    virtual std::int32_t GetMinSpawnCount(bool isBigWave) const = 0;
    // The size of the next wave.
    virtual std::int32_t GetSpawnCount(bool isBigWave) const = 0;
    // The recommended combat power.
    virtual platform::BigInteger GetPower() const = 0;
    virtual std::string GetBossResource() const = 0;
    virtual std::string GetBackground() const = 0;
    virtual Managers::Base::BGMType GetBGM() const = 0;
};

}  // namespace Data
