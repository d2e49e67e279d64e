/*
 * Defines the accessory row by giving the shared GearRow template its table row type and a set of
 * constants. The class adds no state of its own.
 */
#pragma once

#include <cstdint>

#include "data/DbAccessory.h"
#include "userdata/GearRow.h"

namespace Data {

// The player's accessories, one row per accessory.
class DbUserAccessory final : public GearRow<DbUserAccessory, DbAccessory> {
public:
    // The stats and quests that set accessories apart from other gear. Designated initializers
    // must keep the order in which GearKind declares its members.
    static constexpr GearKind kKind{.type = EquipmentType::Accessory,
                                    .equipStat = StatType::Hp,
                                    .ownStat = StatType::HpBonus,
                                    .growthQuest = QuestType::AccessoryGrowth,
                                    .firstItemGrowthQuest = QuestType::CheckAccessory1Growth,
                                    .mergeQuest = QuestType::AccessoryMerge,
                                    .awakeningQuest = QuestType::CheckAccessoryAwakening};

    DbUserAccessory() = default;
    DbUserAccessory(std::int32_t id, std::int32_t count, std::int32_t awakening, std::int32_t growth)
        : GearRow(id, count, awakening, growth) {}
};

}  // namespace Data
