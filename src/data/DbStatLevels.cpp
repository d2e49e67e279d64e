/*
 * Gives each of the seven stat curves its own binding and table entry. The column list is the same
 * for all and comes from StatLevelCurve::MakeBinding, so the functions here differ only in class
 * and asset names. The inherited CheckRows tests the Ids against the first level given as the
 * curve's template argument.
 */
#include "data/DbStatLevels.h"

namespace Data {

const platform::nrbf::RowBinding<DbAttackLevel>& DbAttackLevel::Binding() {
    // MakeBinding returns by value and the static keeps that value, so the reference outlives the
    // call. A column added to MakeBinding reaches all seven curves at once.
    static const auto binding = MakeBinding("DbAttackLevel", "AttackLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbHpLevel>& DbHpLevel::Binding() {
    static const auto binding = MakeBinding("DbHpLevel", "HpLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbCriticalProbabilityLevel>& DbCriticalProbabilityLevel::Binding() {
    static const auto binding = MakeBinding("DbCriticalProbabilityLevel", "CriticalProbabilityLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbCriticalAttackBonusLevel>& DbCriticalAttackBonusLevel::Binding() {
    static const auto binding = MakeBinding("DbCriticalAttackBonusLevel", "CriticalAttackBonusLevel");
    return binding;
}

// This curve and the two below start at level 0, so MaxLevel is one less than the row count: 101
// rows give level 100, where an attack curve of 101 rows gives 101.
const platform::nrbf::RowBinding<DbBossAttackBonusLevel>& DbBossAttackBonusLevel::Binding() {
    static const auto binding = MakeBinding("DbBossAttackBonusLevel", "BossAttackBonusLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbAttackBonusLevel>& DbAttackBonusLevel::Binding() {
    static const auto binding = MakeBinding("DbAttackBonusLevel", "AttackBonusLevel");
    return binding;
}

const platform::nrbf::RowBinding<DbHpBonusLevel>& DbHpBonusLevel::Binding() {
    static const auto binding = MakeBinding("DbHpBonusLevel", "HpBonusLevel");
    return binding;
}

DesignTable DbAttackLevelEntry() {
    return RuledTable<DbAttackLevel>();
}

DesignTable DbHpLevelEntry() {
    return RuledTable<DbHpLevel>();
}

DesignTable DbCriticalProbabilityLevelEntry() {
    return RuledTable<DbCriticalProbabilityLevel>();
}

DesignTable DbCriticalAttackBonusLevelEntry() {
    return RuledTable<DbCriticalAttackBonusLevel>();
}

DesignTable DbBossAttackBonusLevelEntry() {
    return RuledTable<DbBossAttackBonusLevel>();
}

DesignTable DbAttackBonusLevelEntry() {
    return RuledTable<DbAttackBonusLevel>();
}

DesignTable DbHpBonusLevelEntry() {
    return RuledTable<DbHpBonusLevel>();
}

}  // namespace Data
