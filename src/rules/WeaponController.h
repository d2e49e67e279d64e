/*
 * Defines the weapon and accessory controllers as two thin variants of one gear template. Each
 * passes itself as the first template argument and differs mainly in its kRules.
 */
#pragma once

#include "data/DbAccessory.h"
#include "data/DbWeapon.h"
#include "rules/GearController.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserWeapon.h"

namespace Controller {

class WeaponController final : public GearController<WeaponController, Data::DbUserWeapon, Data::DbWeapon> {
public:
    // The last two entries are pointers to members: they name which DbStageReward fields to read,
    // not a value from one row.
    static inline const GearRules kRules{Data::SummonType::Weapon, Data::QuestType::WeaponSummon,
                                         Data::CurrencyType::Weapon, &Data::DbStageReward::WeaponProbability,
                                         &Data::DbStageReward::Weapons};
};

class AccessoryController final : public GearController<AccessoryController, Data::DbUserAccessory, Data::DbAccessory> {
public:
    static inline const GearRules kRules{Data::SummonType::Accessory, Data::QuestType::AccessorySummon,
                                         Data::CurrencyType::Accessory, &Data::DbStageReward::AccessoryProbability,
                                         &Data::DbStageReward::Accessories};

    bool AAccessoryAwakened() const { return OwnedItems::AnyAwakened<Data::DbUserAccessory>(); }
};

}  // namespace Controller
