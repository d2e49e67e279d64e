/*
 * Keeps seven stat levels as plain integers and ties each of them, in one list of keys, to its
 * saved name and its DbUserStat column. Copies to and from a row hand the whole record to shared
 * helpers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "userdata/DbUserStat.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved levels of the gold-bought stats.
struct Stat {
    std::int32_t attackLevel = 0;
    std::int32_t hpLevel = 0;
    std::int32_t cpLevel = 0;
    std::int32_t cdrLevel = 0;
    std::int32_t attackBonusLevel = 0;
    std::int32_t hpBonusLevel = 0;
    std::int32_t bossAttackBonusLevel = 0;

    // The names alone do not show each match: cpLevel pairs with CriticalProbabilityLevel and
    // cdrLevel with CriticalAttackBonusLevel. A new level needs a member above and an entry here.
    static constexpr auto Keys() {
        return std::tuple{
            SaveField{"attackLevel", &Stat::attackLevel, &DbUserStat::AttackLevel, 1},
            SaveField{"hpLevel", &Stat::hpLevel, &DbUserStat::HpLevel, 1},
            SaveField{"cpLevel", &Stat::cpLevel, &DbUserStat::CriticalProbabilityLevel, 1},
            SaveField{"cdrLevel", &Stat::cdrLevel, &DbUserStat::CriticalAttackBonusLevel, 1},
            SaveField{"attackBonusLevel", &Stat::attackBonusLevel, &DbUserStat::AttackBonusLevel},
            SaveField{"hpBonusLevel", &Stat::hpBonusLevel, &DbUserStat::HpBonusLevel},
            SaveField{"bossAttackBonusLevel", &Stat::bossAttackBonusLevel, &DbUserStat::BossAttackBonusLevel}};
    }

    void Set(const DbUserStat& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserStat> ToRow() const { return RowFromRecord<DbUserStat>(*this); }
    friend bool operator==(const Stat&, const Stat&) = default;
};

}  // namespace Data
