/*
 * Ties each buyable stat to the database column that holds its level, once for gold and once for
 * level points. The maps store pointers to members, not values, so they are independent of any
 * user's row; SumOfLevelPoints applies them to the live one.
 */
#include "rules/BoughtLevels.h"

#include "userdata/LiveRow.h"

namespace Controller::BoughtLevels {

using enum Data::StatType;

const std::map<Data::StatType, Level Data::DbUserStat::*>& GoldStatFields() {
    using Row = Data::DbUserStat;
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends.
    static const std::map<Data::StatType, Level Row::*> fields{
        {Attack, &Row::AttackLevel},
        {Hp, &Row::HpLevel},
        {CriticalProbability, &Row::CriticalProbabilityLevel},
        {CriticalAttackBonus, &Row::CriticalAttackBonusLevel},
        {AttackBonus, &Row::AttackBonusLevel},
        {HpBonus, &Row::HpBonusLevel},
        {BossAttackBonus, &Row::BossAttackBonusLevel},
    };
    return fields;
}

// Attack, Hp and the two critical stats are keys in both maps, but here they lead to
// DbUserLevelPoint columns.
const std::map<Data::StatType, Level Data::DbUserLevelPoint::*>& LevelPointFields() {
    using Row = Data::DbUserLevelPoint;
    static const std::map<Data::StatType, Level Row::*> fields{
        {Attack, &Row::AttackLevel},
        {Hp, &Row::HpLevel},
        {CriticalProbability, &Row::CriticalProbabilityLevel},
        {CriticalAttackBonus, &Row::CriticalAttackBonusLevel},
        {StageExpEarn, &Row::ExpBonusRateLevel},
        {StageGoldEarn, &Row::GoldBonusRateLevel},
        {DashAttackBonus, &Row::DashAttackBonusLevel},
        {DebuffMonsterAttack, &Row::DebuffMonsterAttackLevel},
        {DebuffMonsterHp, &Row::DebuffMonsterHpLevel},
        {WisdomAttackBonus, &Row::WisdomAttackBonusLevel},
        {WisdomHpBonus, &Row::WisdomHpBonusLevel},
        {SoulAttackBonus, &Row::SoulAttackBonusLevel},
        {SoulHpBonus, &Row::SoulHpBonusLevel},
    };
    return fields;
}

std::int32_t SumOfLevelPoints() {
    const auto& row = Data::LiveRow<Data::DbUserLevelPoint>("DbUserLevelPoint");
    std::int64_t sum = 0;
    // Walks the map, so a stat added there is counted here without further change.
    for (const auto& [type, field] : LevelPointFields()) sum += (row.*field).Value();
    return static_cast<std::int32_t>(sum);
}

}  // namespace Controller::BoughtLevels
