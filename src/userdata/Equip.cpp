#include "userdata/Equip.h"

#include "data/DbSkill.h"
#include "userdata/DbUserEquip.h"

namespace Data {

void Equip::ApplyReadingDefaults() {
    if (!necklace) necklace.emplace(DbUserEquip::kNecklaceSlotCount, DbUserEquip::kEmptySlot);
    if (!skill) return;
    for (auto& preset : *skill) {
        for (auto& slot : preset) {
            if (!DbSkill::Have(slot)) slot = DbUserEquip::kEmptySlot;
        }
    }
}

void Equip::Set(const DbUserEquip& row) {
    weapon = row.Weapon.Value();
    accessory = row.Accessory.Value();
    skill.emplace();
    for (const auto& preset : row.Skills) skill->push_back(preset->ToList());
    necklace = row.Necklaces.ToList();
    pet = row.Pets.ToList();
    title = row.Title.Value();
    bodyCostume = row.BodyCostume.Value();
    weaponCostume = row.WeaponCostume.Value();
    profile = row.Profile.Value();
}

std::unique_ptr<DbUserEquip> Equip::ToRow() const {
    return std::make_unique<DbUserEquip>(0, weapon, accessory, skill.value_or(std::vector<std::vector<std::int32_t>>()),
                                         necklace.value_or(std::vector<std::int32_t>()),
                                         pet.value_or(std::vector<std::int32_t>()), title, bodyCostume, weaponCostume,
                                         profile);
}

}  // namespace Data
