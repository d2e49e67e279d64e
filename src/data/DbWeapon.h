/*
 * Adapts the weapon's attack columns to the stat questions that the item base asks of any
 * equipment. The overrides return the raw column values, and both the equipped and the owned stat
 * count towards the same attack bonus. Merge line and material checks are left to the base.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbItem.h"
#include "data/DbItemAwakenings.h"

namespace Data {

// The weapons, one per full grade along the merge line from id 1; they raise attack.
class DbWeapon : public DbItem<DbWeapon, DbWeaponAwakening> {
public:
    std::int32_t EquipAttack = 0;  // while equipped
    // Reported as the growth part of the equipped stat, apart from the base value above.
    std::int32_t EquipGrowthAttack = 0;
    std::int32_t OwnAttack = 0;  // for owning it
    std::int32_t OwnGrowthAttack = 0;

    EquipmentType GetEquipmentType() const override { return EquipmentType::Weapon; }
    std::int32_t GetEquipStat() const override { return EquipAttack; }
    StatType GetEquipStatType() const override { return StatType::AttackBonus; }
    std::int32_t GetEquipGrowthStat() const override { return EquipGrowthAttack; }
    StatType GetOwnStatType() const override { return StatType::AttackBonus; }
    std::int32_t GetOwnStat() const override { return OwnAttack; }
    std::int32_t GetOwnGrowthStat() const override { return OwnGrowthAttack; }
    // Weapons give no text of their own here, whatever the arguments.
    std::string GetOwnDescription(std::int32_t, bool) const override { return {}; }

    static std::vector<RowProblem> CheckRows(const RowList<DbWeapon>& rows) { return CheckMergeLine(rows); }
    static std::vector<std::string> CheckLinks() { return MissingMaterials(); }
    static const platform::nrbf::RowBinding<DbWeapon>& Binding();
};

}  // namespace Data
