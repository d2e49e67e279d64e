/*
 * Holds what the player has equipped in one row and makes sure its slot lists are long enough
 * after a load. A default row starts with every slot empty. Set loads the table and then completes
 * row 0, adding absent skill presets and slots behind the saved ones, so code that reads slots by
 * position finds at least the fixed number.
 */
#include "userdata/DbUserEquip.h"

namespace Data {
namespace {

std::vector<std::int32_t> EmptySlots(std::int32_t count) {
    return std::vector<std::int32_t>(static_cast<std::size_t>(count), DbUserEquip::kEmptySlot);
}

void PadSlots(DbFieldList<std::int32_t>& slots, std::int32_t count, DbUserModelBase* row) {
    // Only ever lengthens: 5, 7 with a count of 4 becomes 5, 7 and two empty slots, while a longer
    // list keeps its extra entries.
    while (slots.Count() < static_cast<std::size_t>(count)) {
        slots.Add(std::make_unique<DbField<std::int32_t>>(DbUserEquip::kEmptySlot, slots.Id(), row));
    }
}

}  // namespace

DbUserEquip::DbUserEquip()
    : DbUserEquip(0, 0, 0, std::vector<std::vector<std::int32_t>>(kSkillPresetCount, EmptySlots(kSkillSlotCount)),
                  EmptySlots(kNecklaceSlotCount), EmptySlots(kPetSlotCount), 0, 0, 0, kDefaultProfile) {}

DbUserEquip::DbUserEquip(std::int32_t id, std::int32_t weapon, std::int32_t accessory,
                         const std::vector<std::vector<std::int32_t>>& skills,
                         const std::vector<std::int32_t>& necklaces, const std::vector<std::int32_t>& pets,
                         std::int32_t title, std::int32_t bodyCostume, std::int32_t weaponCostume,
                         std::int32_t profile)
    : DbUserModel(id),
      Weapon(weapon, id, this),
      Accessory(accessory, id, this),
      Necklaces(necklaces, id, this),
      Pets(pets, id, this),
      Title(title, id, this),
      BodyCostume(bodyCostume, id, this),
      WeaponCostume(weaponCostume, id, this),
      Profile(profile, id, this) {
    // Each preset sits behind its own pointer, so growing Skills does not move the lists.
    for (const auto& preset : skills) Skills.push_back(std::make_unique<DbFieldList<std::int32_t>>(preset, id, this));
}

void DbUserEquip::Set(std::optional<Rows> saved) {
    Init(std::move(saved));
    DbUserEquip* row = Get(0);
    if (!row) return;
    // A profile of 0 counts as none chosen and is replaced.
    if (row->Profile.Value() == 0) row->Profile.SetValue(kDefaultProfile);
    row->CompleteSlots();
}

void DbUserEquip::CompleteSlots() {
    while (Skills.size() < static_cast<std::size_t>(kSkillPresetCount)) {
        Skills.push_back(std::make_unique<DbFieldList<std::int32_t>>(EmptySlots(kSkillSlotCount), Id(), this));
    }
    for (const auto& preset : Skills) PadSlots(*preset, kSkillSlotCount, this);
    PadSlots(Necklaces, kNecklaceSlotCount, this);
    PadSlots(Pets, kPetSlotCount, this);
}

}  // namespace Data
