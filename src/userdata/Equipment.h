/*
 * Groups the wisdom record and the owned-item lists under their save keys. Each member is
 * optional, so a part that was not saved stays distinct from one saved as an empty list, and the
 * two compare as unequal. A new part needs both a member and an entry in the key list.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "userdata/ItemRecord.h"
#include "userdata/SaveRecord.h"
#include "userdata/Wisdom.h"

namespace Data {

// The equipment part of the snapshot: wisdom and the owned-item lists.
struct Equipment {
    std::optional<Wisdom> wisdom;
    std::optional<std::vector<Necklace>> necklaces;
    std::optional<std::vector<Weapon>> weapons;
    std::optional<std::vector<Accessory>> accessories;
    std::optional<std::vector<Skill>> skills;
    std::optional<std::vector<Pet>> pets;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"wisdom", &Equipment::wisdom},       SaveKey{"necklaces", &Equipment::necklaces},
                          SaveKey{"weapons", &Equipment::weapons},     SaveKey{"accessories", &Equipment::accessories},
                          SaveKey{"skills", &Equipment::skills},       SaveKey{"pets", &Equipment::pets}};
    }

    friend bool operator==(const Equipment&, const Equipment&) = default;
};

}  // namespace Data
