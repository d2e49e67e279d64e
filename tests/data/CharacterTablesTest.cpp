// The stat curves' highest levels and the lock rows of gold-bought and level-point stats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "data/DbGoldStat.h"
#include "data/DbLevelPoint.h"
#include "data/DbStatLevels.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;

// Loads a curve with ids from first to first + rows - 1: first 0 and 100 rows give levels 0 to 99.
// Value is ten times the level and SpendCount a thousand times, so tests can work out what a row
// holds from its id.
template <class Curve>
void LoadCurve(const DataTest::AssetFolder& assets, int first, int rows) {
    std::vector<Curve> curve;
    for (int level = first; level < first + rows; ++level) {
        Curve row;
        row.Id = level;
        row.Value = 10 * level;
        row.SpendCount = platform::BigInteger(level) * 1000;
        curve.push_back(row);
    }
    LoadRows(assets, curve);
}

// Builds a lock row that asks for level 30. The goal and the description id are repeated as
// literals in the lock row test below, so change them together.
DbGoldStat GoldStat(StatType stat) {
    DbGoldStat row;
    row.Id = stat;
    row.Condition = StatConditionType::Level;
    row.Goal = 30;
    row.DescriptionId = 450000;
    return row;
}

TEST(CharacterTables, GoldStatsReachTheEndOfTheirCurves) {
    DataTest::AssetFolder assets;
    // 100 rows each: levels 1 to 100, or 0 to 99 for the bonus stats.
    LoadCurve<DbAttackLevel>(assets, 1, 100);
    LoadCurve<DbHpLevel>(assets, 1, 100);
    LoadCurve<DbCriticalProbabilityLevel>(assets, 1, 100);
    LoadCurve<DbCriticalAttackBonusLevel>(assets, 1, 100);
    LoadCurve<DbBossAttackBonusLevel>(assets, 0, 100);
    LoadCurve<DbAttackBonusLevel>(assets, 0, 100);
    LoadCurve<DbHpBonusLevel>(assets, 0, 100);
    // StageGoldEarn gets a row too, though no curve is loaded for it. The error expected further
    // down thus comes from the stat having no curve, not from a failed lookup of the row.
    LoadRows(assets, std::vector{GoldStat(StatType::Attack), GoldStat(StatType::Hp),
                                 GoldStat(StatType::CriticalProbability), GoldStat(StatType::CriticalAttackBonus),
                                 GoldStat(StatType::BossAttackBonus), GoldStat(StatType::AttackBonus),
                                 GoldStat(StatType::HpBonus), GoldStat(StatType::StageGoldEarn)});
    // The maximum is the id of the last row, not the number of rows: 100 rows starting at 0 end at
    // level 99.
    const std::vector<std::pair<StatType, int>> cases = {
        {StatType::Attack, 100},
        {StatType::Hp, 100},
        {StatType::CriticalProbability, 100},
        {StatType::CriticalAttackBonus, 100},
        {StatType::BossAttackBonus, 99},
        {StatType::AttackBonus, 99},
        {StatType::HpBonus, 99},
    };
    for (const auto& [stat, maxLevel] : cases) {
        SCOPED_TRACE(Utils::EnumToString(stat));
        EXPECT_EQ(DbGoldStat::Get(stat)->GetMaxLevel(), maxLevel);
    }
    // The row is found, and it is GetMaxLevel that throws for a stat which gold cannot raise.
    EXPECT_EQ(ErrorOf([] { DbGoldStat::Get(StatType::StageGoldEarn)->GetMaxLevel(); }),
              "StageGoldEarn is not defined as gold upgrading stat");

    // A curve's row answers the stat contract itself.
    const IDbCharacterStat& attack = *DbAttackBonusLevel::Get(0);
    // Level 0 is a real row of the bonus curves: ten times 0 and a thousand times 0 both give 0.
    // Its maximum is still that of the whole curve.
    EXPECT_EQ(attack.GetValue(), 0);
    EXPECT_EQ(attack.GetSpendCount(), 0);
    EXPECT_EQ(attack.GetMaxLevel(), 99);
    // 7 times 1000, from the rule in LoadCurve.
    EXPECT_EQ(DbHpLevel::Get(7)->GetSpendCount(), 7000);
    EXPECT_EQ(DbHpLevel::Get(7)->GetMaxLevel(), 100);
}

TEST(CharacterTables, LockRowsAnswerTheConditionContract) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{GoldStat(StatType::Attack)});
    DbLevelPoint point;
    point.Id = StatType::Hp;
    point.Value = 100;
    point.MaxLevel = 500;
    point.Condition = StatConditionType::None;
    point.Goal = 77;  // no effect with None
    point.DescriptionId = 451001;
    LoadRows(assets, std::vector{point});
    // Reading both rows through the interface shows that the two tables answer the same questions
    // about a lock, whichever way the stat is raised.
    const IDbStatCondition& gold = *DbGoldStat::Get(StatType::Attack);
    EXPECT_EQ(gold.GetCondition(), StatConditionType::Level);
    EXPECT_EQ(gold.GetGoal(), 30);
    EXPECT_EQ(gold.GetDescriptionId(), 450000);
    const IDbStatCondition& level = *DbLevelPoint::Get(StatType::Hp);
    EXPECT_EQ(level.GetCondition(), StatConditionType::None);
    // The stored goal comes back unchanged even under None, so a caller has to look at the
    // condition before it uses the goal.
    EXPECT_EQ(level.GetGoal(), 77);
    EXPECT_EQ(level.GetDescriptionId(), 451001);
}

}  // namespace
