#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/DbField.h"
#include "data/DbFieldList.h"
#include "data/DbUserModel.h"

namespace Data {

// What the hero wears. In the slot lists -1 marks an empty slot; in single fields 0 means none.
class DbUserEquip : public DbUserModel<DbUserEquip> {
public:
    static constexpr std::int32_t kEmptySlot = -1;
    static constexpr std::int32_t kSkillPresetCount = 5;
    static constexpr std::int32_t kSkillSlotCount = 4;
    // One necklace slot per grade, Normal to Mythic.
    static constexpr std::int32_t kNecklaceSlotCount = 7;
    static constexpr std::int32_t kPetSlotCount = 4;
    static constexpr std::int32_t kDefaultProfile = 1;

    using Presets = std::vector<std::unique_ptr<DbFieldList<std::int32_t>>>;

    // The new player: nothing worn, every slot empty, the first profile picture.
    DbUserEquip();
    // Every field given; the lists keep the lengths they are given.
    DbUserEquip(std::int32_t id, std::int32_t weapon, std::int32_t accessory,
                const std::vector<std::vector<std::int32_t>>& skills, const std::vector<std::int32_t>& necklaces,
                const std::vector<std::int32_t>& pets, std::int32_t title, std::int32_t bodyCostume,
                std::int32_t weaponCostume, std::int32_t profile);

    DbField<std::int32_t> Weapon;
    DbField<std::int32_t> Accessory;
    // Skill presets 0 to 4, each with four slots.
    Presets Skills;
    // Indexed by grade value.
    DbFieldList<std::int32_t> Necklaces;
    DbFieldList<std::int32_t> Pets;
    DbField<std::int32_t> Title;
    DbField<std::int32_t> BodyCostume;
    DbField<std::int32_t> WeaponCostume;
    DbField<std::int32_t> Profile;

    // Loads the row; a saved profile of 0 becomes the first picture, and lists saved shorter
    // than the new player's shape (older saves) gain empty slots, so no slot lookup of the rules
    // falls off a list.
    void Set(std::optional<Rows> saved) override;
    Rows AdjustDataModification(Rows saved) override { return saved; }

protected:
    Rows GetInitials() override { return OneRow(); }

private:
    void CompleteSlots();
};

}  // namespace Data
