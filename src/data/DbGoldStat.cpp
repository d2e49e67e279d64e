/*
 * Ties each gold stat row to the level curve that caps it. The row key is the stat itself, so
 * GetMaxLevel picks a curve table by Id and asks it for its top level. The stats with curves are
 * named twice, in kCurveStats for CheckRows and in the switch of GetMaxLevel, and the two must
 * agree.
 */
#include "data/DbGoldStat.h"

#include <array>
#include <stdexcept>

#include "data/DbStatLevels.h"

namespace Data {
namespace {

// A stat added here but not to the switch in GetMaxLevel passes CheckRows and then throws when its
// top level is asked for; one added only to the switch has its row reported.
constexpr std::array kCurveStats{StatType::Attack,
                                 StatType::Hp,
                                 StatType::CriticalProbability,
                                 StatType::CriticalAttackBonus,
                                 StatType::BossAttackBonus,
                                 StatType::AttackBonus,
                                 StatType::HpBonus};

bool HasCurve(StatType stat) { return std::find(kCurveStats.begin(), kCurveStats.end(), stat) != kCurveStats.end(); }

}  // namespace

const platform::nrbf::RowBinding<DbGoldStat>& DbGoldStat::Binding() {
    static const platform::nrbf::RowBinding<DbGoldStat> binding{"DbGoldStat",
                                                                "GoldStat",
                                                                {{"Id", &DbGoldStat::Id},
                                                                 {"Condition", &DbGoldStat::Condition},
                                                                 {"Goal", &DbGoldStat::Goal},
                                                                 {"Index", &DbGoldStat::Index},
                                                                 {"DescriptionId", &DbGoldStat::DescriptionId}}};
    return binding;
}

std::int32_t DbGoldStat::GetMaxLevel() const {
    switch (Id) {
        case StatType::Attack: return DbAttackLevel::MaxLevel();
        case StatType::Hp: return DbHpLevel::MaxLevel();
        case StatType::CriticalProbability: return DbCriticalProbabilityLevel::MaxLevel();
        case StatType::CriticalAttackBonus: return DbCriticalAttackBonusLevel::MaxLevel();
        case StatType::BossAttackBonus: return DbBossAttackBonusLevel::MaxLevel();
        case StatType::AttackBonus: return DbAttackBonusLevel::MaxLevel();
        case StatType::HpBonus: return DbHpBonusLevel::MaxLevel();
        default: throw std::invalid_argument(Utils::EnumToString(Id) + " is not defined as gold upgrading stat");
    }
}

// Compares both ways: curve stats without a row, then rows without a curve. An empty table gives
// seven problems, one for each entry of kCurveStats.
std::vector<RowProblem> DbGoldStat::CheckRows(const RowList<DbGoldStat>& rows) {
    std::vector<RowProblem> problems;
    for (StatType stat : kCurveStats) {
        if (!HasKey(rows, stat)) {
            problems.push_back(
                {kWholeTable, "Id", "the table has no row for the gold stat " + Utils::EnumToString(stat)});
        }
    }
    // These problems carry the row's index; a missing row has none to point at, so the loop above
    // uses kWholeTable.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!HasCurve(rows[i]->Id))
            problems.push_back({i, "Id", Utils::EnumToString(rows[i]->Id) + " has no level curve"});
    }
    return problems;
}

DesignTable DbGoldStatEntry() {
    return RuledTable<DbGoldStat>();
}

}  // namespace Data
