/*
 * Keeps one 32-bit level for each point stat in a plain record, and maps every level to its column
 * of DbUserLevelPoint through Keys. Set and ToRow here pass the whole record to shared helpers
 * instead of listing the stats, and equality compares the members directly.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "userdata/DbUserLevelPoint.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved level points spent on each point stat.
struct LevelPoint {
    // Zero is also a new player's level for every stat, since no entry of Keys gives another
    // starting value.
    std::int32_t attackLevel = 0;
    std::int32_t hpLevel = 0;
    // This member and the four after it have short names that are also their key strings, while
    // the row spells the stats out. For example, ebrLevel belongs to ExpBonusRateLevel and
    // gbrLevel to GoldBonusRateLevel.
    std::int32_t cpLevel = 0;
    std::int32_t cdrLevel = 0;
    std::int32_t sdLevel = 0;
    std::int32_t ebrLevel = 0;
    std::int32_t gbrLevel = 0;
    std::int32_t dashAttackBonusLevel = 0;
    std::int32_t debuffMonsterAttackLevel = 0;
    std::int32_t debuffMonsterHpLevel = 0;
    std::int32_t wisdomAttackBonusLevel = 0;
    std::int32_t wisdomHpBonusLevel = 0;
    std::int32_t soulAttackBonusLevel = 0;
    std::int32_t soulHpBonusLevel = 0;

    // The key string, not the column's name, is the record's own name for a value. Both pointers
    // of an entry must mean the same stat: the types match across the whole table, so a mixed-up
    // pair would still compile.
    static constexpr auto Keys() {
        return std::tuple{
            SaveField{"attackLevel", &LevelPoint::attackLevel, &DbUserLevelPoint::AttackLevel},
            SaveField{"hpLevel", &LevelPoint::hpLevel, &DbUserLevelPoint::HpLevel},
            SaveField{"cpLevel", &LevelPoint::cpLevel, &DbUserLevelPoint::CriticalProbabilityLevel},
            SaveField{"cdrLevel", &LevelPoint::cdrLevel, &DbUserLevelPoint::CriticalAttackBonusLevel},
            SaveField{"sdLevel", &LevelPoint::sdLevel, &DbUserLevelPoint::SkillDamageRateLevel},
            SaveField{"ebrLevel", &LevelPoint::ebrLevel, &DbUserLevelPoint::ExpBonusRateLevel},
            SaveField{"gbrLevel", &LevelPoint::gbrLevel, &DbUserLevelPoint::GoldBonusRateLevel},
            SaveField{"dashAttackBonusLevel", &LevelPoint::dashAttackBonusLevel,
                      &DbUserLevelPoint::DashAttackBonusLevel},
            SaveField{"debuffMonsterAttackLevel", &LevelPoint::debuffMonsterAttackLevel,
                      &DbUserLevelPoint::DebuffMonsterAttackLevel},
            SaveField{"debuffMonsterHpLevel", &LevelPoint::debuffMonsterHpLevel,
                      &DbUserLevelPoint::DebuffMonsterHpLevel},
            SaveField{"wisdomAttackBonusLevel", &LevelPoint::wisdomAttackBonusLevel,
                      &DbUserLevelPoint::WisdomAttackBonusLevel},
            SaveField{"wisdomHpBonusLevel", &LevelPoint::wisdomHpBonusLevel, &DbUserLevelPoint::WisdomHpBonusLevel},
            SaveField{"soulAttackBonusLevel", &LevelPoint::soulAttackBonusLevel,
                      &DbUserLevelPoint::SoulAttackBonusLevel},
            SaveField{"soulHpBonusLevel", &LevelPoint::soulHpBonusLevel, &DbUserLevelPoint::SoulHpBonusLevel}};
    }

    // Takes the columns as they are now; later changes to the row do not reach the record until
    // Set runs again.
    void Set(const DbUserLevelPoint& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserLevelPoint> ToRow() const { return RowFromRecord<DbUserLevelPoint>(*this); }
    friend bool operator==(const LevelPoint&, const LevelPoint&) = default;
};

}  // namespace Data
