#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "userdata/SaveRecord.h"

namespace Data {

class DbUserEquip;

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

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"weapon", &Equip::weapon},
                          SaveKey{"accessory", &Equip::accessory},
                          SaveKey{"skill", &Equip::skill},
                          SaveKey{"necklace", &Equip::necklace},
                          SaveKey{"pet", &Equip::pet},
                          SaveKey{"title", &Equip::title},
                          SaveKey{"bodyCostume", &Equip::bodyCostume},
                          SaveKey{"weaponCostume", &Equip::weaponCostume},
                          SaveKey{"profile", &Equip::profile}};
    }

    // Saves from before the necklaces read with every necklace slot empty; a skill that the
    // skill table no longer has leaves its slot empty.
    void ApplyReadingDefaults();

    void Set(const DbUserEquip& row);
    std::unique_ptr<DbUserEquip> ToRow() const;
    friend bool operator==(const Equip&, const Equip&) = default;
};

}  // namespace Data
