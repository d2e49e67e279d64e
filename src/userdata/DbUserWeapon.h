/*
 * Fits the shared gear row to weapons by supplying the equipment type, stats and quest types in
 * kKind.
 */
#pragma once

#include <cstdint>

#include "data/DbWeapon.h"
#include "userdata/GearRow.h"

namespace Data {

// The player's weapons, one row per weapon.
class DbUserWeapon final : public GearRow<DbUserWeapon, DbWeapon> {
public:
    // Designated initialisers must follow the member order of GearKind, so reordering its members
    // means reordering these. A member left out takes its default value without an error.
    static constexpr GearKind kKind{.type = EquipmentType::Weapon,
                                    .equipStat = StatType::Attack,
                                    .ownStat = StatType::AttackBonus,
                                    .growthQuest = QuestType::WeaponGrowth,
                                    .firstItemGrowthQuest = QuestType::CheckWeapon1Growth,
                                    .mergeQuest = QuestType::WeaponMerge,
                                    .awakeningQuest = QuestType::CheckWeaponAwakening};

    DbUserWeapon() = default;
    DbUserWeapon(std::int32_t id, std::int32_t count, std::int32_t awakening, std::int32_t growth)
        : GearRow(id, count, awakening, growth) {}
};

}  // namespace Data
