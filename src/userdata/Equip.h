#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "userdata/DbUserEquip.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved equipped items and presets; -1 marks an empty slot.
struct Equip {
    std::int32_t weapon = 0;
    std::int32_t accessory = 0;
    std::optional<std::vector<std::vector<std::int32_t>>> skill;  // one slot list per skill preset
    std::optional<std::vector<std::int32_t>> necklace;
    std::optional<std::vector<std::int32_t>> pet;
    std::int32_t title = 0;
    std::int32_t bodyCostume = 0;
    std::int32_t weaponCostume = 0;
    std::int32_t profile = 0;

    // The skill presets are lists of lists, copied by Set and ToRow themselves.
    static constexpr auto Keys() {
        return std::tuple{SaveField{"weapon", &Equip::weapon, &DbUserEquip::Weapon},
                          SaveField{"accessory", &Equip::accessory, &DbUserEquip::Accessory},
                          SaveKey{"skill", &Equip::skill},
                          SaveField{"necklace", &Equip::necklace, &DbUserEquip::Necklaces},
                          SaveField{"pet", &Equip::pet, &DbUserEquip::Pets},
                          SaveField{"title", &Equip::title, &DbUserEquip::Title},
                          SaveField{"bodyCostume", &Equip::bodyCostume, &DbUserEquip::BodyCostume},
                          SaveField{"weaponCostume", &Equip::weaponCostume, &DbUserEquip::WeaponCostume},
                          SaveField{"profile", &Equip::profile, &DbUserEquip::Profile}};
    }

    // Saves from before the necklaces read with every necklace slot empty; a skill that the
    // skill table no longer has leaves its slot empty.
    void ApplyReadingDefaults();

    void Set(const DbUserEquip& row);
    std::unique_ptr<DbUserEquip> ToRow() const;
    friend bool operator==(const Equip&, const Equip&) = default;
};

}  // namespace Data
