#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/bigint/BigInteger.h"
#include "userdata/SaveRecord.h"

namespace Data {

class DbUserLevel;

// The saved progress row: level, stages, dungeon levels, ranking maxima and summon tracks.
struct Level {
    std::int32_t level = 0;
    platform::BigInteger exp;
    std::int32_t stage = 0;
    std::int32_t maxStage = 0;
    bool isStageClear = false;
    std::int32_t awakeningDungeonStage = 0;
    std::int32_t skillGrowthDungeonStage = 0;
    std::int32_t petDungeonStage = 0;
    std::int32_t weaponGrowthDungeonStage = 0;
    std::int32_t accessoryGrowthDungeonStage = 0;
    std::int64_t weaponGrowthDungeonReward = 0;
    std::int64_t accessoryGrowthDungeonReward = 0;
    std::int32_t trainingGroundStage = 0;
    std::int32_t bibleLevel = 0;
    std::int32_t promotion = 0;
    platform::BigInteger maxPower;
    platform::BigInteger maxTraining;
    std::int32_t wSLevel = 0;
    std::int32_t wSReward = 0;
    platform::BigInteger wSExp;
    std::int32_t aSLevel = 0;
    std::int32_t aSReward = 0;
    platform::BigInteger aSExp;
    std::int32_t sSLevel = 0;
    std::int32_t sSReward = 0;
    platform::BigInteger sSExp;
    std::int32_t nSLevel = 0;
    platform::BigInteger nSExp;
    std::int32_t unlimitedGroundStage = 0;
    std::int32_t raidGroundStage = 0;
    float totalVIPPoint = 0.f;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"level", &Level::level},
                          SaveKey{"exp", &Level::exp},
                          SaveKey{"stage", &Level::stage},
                          SaveKey{"maxStage", &Level::maxStage},
                          SaveKey{"isStageClear", &Level::isStageClear},
                          SaveKey{"awakeningDungeonStage", &Level::awakeningDungeonStage},
                          SaveKey{"skillGrowthDungeonStage", &Level::skillGrowthDungeonStage},
                          SaveKey{"petDungeonStage", &Level::petDungeonStage},
                          SaveKey{"weaponGrowthDungeonStage", &Level::weaponGrowthDungeonStage},
                          SaveKey{"accessoryGrowthDungeonStage", &Level::accessoryGrowthDungeonStage},
                          SaveKey{"weaponGrowthDungeonReward", &Level::weaponGrowthDungeonReward},
                          SaveKey{"accessoryGrowthDungeonReward", &Level::accessoryGrowthDungeonReward},
                          SaveKey{"trainingGroundStage", &Level::trainingGroundStage},
                          SaveKey{"bibleLevel", &Level::bibleLevel},
                          SaveKey{"promotion", &Level::promotion},
                          SaveKey{"maxPower", &Level::maxPower},
                          SaveKey{"maxTraining", &Level::maxTraining},
                          SaveKey{"wSLevel", &Level::wSLevel},
                          SaveKey{"wSReward", &Level::wSReward},
                          SaveKey{"wSExp", &Level::wSExp},
                          SaveKey{"aSLevel", &Level::aSLevel},
                          SaveKey{"aSReward", &Level::aSReward},
                          SaveKey{"aSExp", &Level::aSExp},
                          SaveKey{"sSLevel", &Level::sSLevel},
                          SaveKey{"sSReward", &Level::sSReward},
                          SaveKey{"sSExp", &Level::sSExp},
                          SaveKey{"nSLevel", &Level::nSLevel},
                          SaveKey{"nSExp", &Level::nSExp},
                          SaveKey{"unlimitedGroundStage", &Level::unlimitedGroundStage},
                          SaveKey{"raidGroundStage", &Level::raidGroundStage},
                          SaveKey{"totalVIPPoint", &Level::totalVIPPoint}};
    }

    void Set(const DbUserLevel& row);
    // The row with id 0.
    std::unique_ptr<DbUserLevel> ToRow() const;
    friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace Data
