/*
 * Moves the equipped items between the saved record and the live row. The flat fields go through
 * the key list, while the skill presets, being lists of lists, are copied by hand here.
 */
#include "userdata/Equip.h"

#include "data/DbSkill.h"
#include "userdata/DbUserEquip.h"

namespace Data {

void Equip::ApplyReadingDefaults() {
    // Only a missing list is filled; one that was saved keeps its content and length.
    if (!necklace) necklace.emplace(DbUserEquip::kNecklaceSlotCount, DbUserEquip::kEmptySlot);
    if (!skill) return;
    for (auto& preset : *skill) {
        for (auto& slot : preset) {
            if (!DbSkill::Have(slot)) slot = DbUserEquip::kEmptySlot;
        }
    }
}

void Equip::Set(const DbUserEquip& row) {
    CopyFromRow(*this, row);
    skill.emplace();
    for (const auto& preset : row.Skills) skill->push_back(preset->ToList());
}

// The lists keep the lengths they were saved with.
std::unique_ptr<DbUserEquip> Equip::ToRow() const {
    auto row = RowFromRecord<DbUserEquip>(*this);
    // Emptied first, so the row ends up with exactly the saved presets and none it was built with.
    row->Skills.clear();
    for (const auto& preset : skill.value_or(std::vector<std::vector<std::int32_t>>())) {
        row->Skills.push_back(std::make_unique<DbFieldList<std::int32_t>>(preset, row->Id(), row.get()));
    }
    return row;
}

}  // namespace Data
