#pragma once

// The seven gold stats' design rows for the stat and badge tests: level L of every curve is worth
// 100 x L and costs 10 x L gold; curves end at level 20; the first four start at level 1, the
// bonuses at 0. A new player's stat row.
#include <cstdint>
#include <vector>

#include "../userdata/UserDataTest.h"
#include "data/DbGoldStat.h"
#include "data/DbStat.h"
#include "data/DbStatLevels.h"
#include "userdata/DbUserStat.h"

namespace WalletTest {

template <class Curve>
void LoadCurve(std::int32_t first) {
    std::vector<Curve> rows;
    for (std::int32_t level = first; level <= 20; ++level) {
        Curve row;
        row.Id = level;
        row.Value = 100 * level;
        row.SpendCount = platform::BigInteger(10 * level);
        rows.push_back(row);
    }
    UserDataTest::LoadTable(rows);
}

inline void LoadGoldStatTables() {
    using namespace Data;
    using enum StatType;
    LoadCurve<DbAttackLevel>(1);
    LoadCurve<DbHpLevel>(1);
    LoadCurve<DbCriticalProbabilityLevel>(1);
    LoadCurve<DbCriticalAttackBonusLevel>(1);
    LoadCurve<DbBossAttackBonusLevel>(0);
    LoadCurve<DbAttackBonusLevel>(0);
    LoadCurve<DbHpBonusLevel>(0);
    std::vector<DbStat> stats;
    std::vector<DbGoldStat> gold;
    for (const StatType type :
         {Attack, Hp, CriticalProbability, CriticalAttackBonus, BossAttackBonus, AttackBonus, HpBonus}) {
        DbStat stat;
        stat.Id = type;
        stats.push_back(stat);
        DbGoldStat row;
        row.Id = type;
        gold.push_back(row);
    }
    UserDataTest::LoadTable(stats);
    UserDataTest::LoadTable(gold);
    DbUserStat().Set(std::nullopt);
}

}  // namespace WalletTest
