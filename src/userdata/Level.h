/*
 * Holds the player's progress as a plain, comparable record beside the live DbUserLevel row, and
 * ties the two together in one table, Keys. Each entry there joins a key string, a member of the
 * record and a column of the row, some with a new player's value. Set and ToRow here name no field
 * and leave the copying to shared helpers, so a new field needs both its member and its entry in
 * the table.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/bigint/BigInteger.h"
#include "userdata/DbUserLevel.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved progress row: level, stages, dungeon levels, ranking maxima and summon tracks. A
// table entry's last value is the new player's, where it is not zero.
struct Level {
    // The zeros only give an empty record a definite state; they are not a new player's progress.
    // An empty record has level 0 and isStageClear false, while the entries in Keys give 1 and
    // true.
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
    // The two dungeon rewards are 64-bit, while the summon rewards further down are 32-bit. Code
    // that carries them must not pass them through a 32-bit integer, or large values would be cut.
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
    // The defaulted comparison takes this float exactly, so two totals that differ only by
    // rounding make the records unequal.
    float totalVIPPoint = 0.f;

    // The entries hold pointers to members, which belong to the types and not to an object, so the
    // table can be static and constexpr. Key and member share a name, but the column may differ:
    // wSLevel goes with WeaponSummonLevel. That entry ends in 1, so a new player starts the track
    // at level 1, while wSExp gives no last value and starts from zero.
    static constexpr auto Keys() {
        return std::tuple{
            SaveField{"level", &Level::level, &DbUserLevel::Level, 1},
            SaveField{"exp", &Level::exp, &DbUserLevel::Exp},
            SaveField{"stage", &Level::stage, &DbUserLevel::Stage, 1},
            SaveField{"maxStage", &Level::maxStage, &DbUserLevel::MaxStage, 1},
            SaveField{"isStageClear", &Level::isStageClear, &DbUserLevel::IsStageClear, true},
            SaveField{"awakeningDungeonStage", &Level::awakeningDungeonStage, &DbUserLevel::AwakeningDungeonStage, 1},
            SaveField{"skillGrowthDungeonStage", &Level::skillGrowthDungeonStage, &DbUserLevel::SkillGrowthDungeonStage,
                      1},
            SaveField{"petDungeonStage", &Level::petDungeonStage, &DbUserLevel::PetDungeonStage, 1},
            SaveField{"weaponGrowthDungeonStage", &Level::weaponGrowthDungeonStage,
                      &DbUserLevel::WeaponGrowthDungeonStage, 1},
            SaveField{"accessoryGrowthDungeonStage", &Level::accessoryGrowthDungeonStage,
                      &DbUserLevel::AccessoryGrowthDungeonStage, 1},
            SaveField{"weaponGrowthDungeonReward", &Level::weaponGrowthDungeonReward,
                      &DbUserLevel::WeaponGrowthDungeonReward},
            SaveField{"accessoryGrowthDungeonReward", &Level::accessoryGrowthDungeonReward,
                      &DbUserLevel::AccessoryGrowthDungeonReward},
            SaveField{"trainingGroundStage", &Level::trainingGroundStage, &DbUserLevel::TrainingGroundStage},
            SaveField{"bibleLevel", &Level::bibleLevel, &DbUserLevel::BibleLevel},
            SaveField{"promotion", &Level::promotion, &DbUserLevel::Promotion},
            SaveField{"maxPower", &Level::maxPower, &DbUserLevel::MaxPower},
            SaveField{"maxTraining", &Level::maxTraining, &DbUserLevel::MaxTraining},
            SaveField{"wSLevel", &Level::wSLevel, &DbUserLevel::WeaponSummonLevel, 1},
            SaveField{"wSReward", &Level::wSReward, &DbUserLevel::WeaponSummonReward, 1},
            SaveField{"wSExp", &Level::wSExp, &DbUserLevel::WeaponSummonExp},
            SaveField{"aSLevel", &Level::aSLevel, &DbUserLevel::AccessorySummonLevel, 1},
            SaveField{"aSReward", &Level::aSReward, &DbUserLevel::AccessorySummonReward, 1},
            SaveField{"aSExp", &Level::aSExp, &DbUserLevel::AccessorySummonExp},
            SaveField{"sSLevel", &Level::sSLevel, &DbUserLevel::SkillSummonLevel, 1},
            SaveField{"sSReward", &Level::sSReward, &DbUserLevel::SkillSummonReward, 1},
            SaveField{"sSExp", &Level::sSExp, &DbUserLevel::SkillSummonExp},
            SaveField{"nSLevel", &Level::nSLevel, &DbUserLevel::NecklaceSummonLevel, 1},
            SaveField{"nSExp", &Level::nSExp, &DbUserLevel::NecklaceSummonExp},
            SaveField{"unlimitedGroundStage", &Level::unlimitedGroundStage, &DbUserLevel::UnlimitedGroundStage},
            SaveField{"raidGroundStage", &Level::raidGroundStage, &DbUserLevel::RaidGroundStage},
            SaveField{"totalVIPPoint", &Level::totalVIPPoint, &DbUserLevel::TotalVIPPoint}};
    }

    // The pointer pairs in Keys say which column feeds which member, so a wrong pair there affects
    // loading from the row and building a row alike.
    void Set(const DbUserLevel& row) { CopyFromRow(*this, row); }
    // The row with id 0.
    std::unique_ptr<DbUserLevel> ToRow() const { return RowFromRecord<DbUserLevel>(*this); }
    // Compares the members themselves, not the entries of Keys, so a member missing from the table
    // would still make two records differ.
    friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace Data
