/*
 * Reads what each pet awakening costs and prices a single step in stones and in copies. The
 * getters take the awakening being reached, counted from 1, and shift it to a list index from 0.
 * The checks gather their problems into a list instead of stopping at the first.
 */
#include "data/DbPetAwakeningMaterial.h"

#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DesignRules.h"
#include "data/ListItem.h"

namespace Data {

const platform::nrbf::RowBinding<DbPetAwakeningMaterial>& DbPetAwakeningMaterial::Binding() {
    static const platform::nrbf::RowBinding<DbPetAwakeningMaterial> binding{
        "DbPetAwakeningMaterial",
        "PetAwakeningMaterial",
        {{"Id", &DbPetAwakeningMaterial::Id},
         {"EquipmentCounts", &DbPetAwakeningMaterial::EquipmentCounts},
         {"Stones", &DbPetAwakeningMaterial::Stones}}};
    return binding;
}

std::int32_t DbPetAwakeningMaterial::GetStone(std::int32_t awakening) const {
    // Awakening 1 reads index 0 and awakening 7 reads index 6. Widening before the subtraction
    // keeps the lowest 32-bit input from overflowing.
    return ItemAt(Stones, std::int64_t{awakening} - 1, "Stones");
}

std::int32_t DbPetAwakeningMaterial::GetEquipment(std::int32_t awakening) const {
    return ItemAt(EquipmentCounts, std::int64_t{awakening} - 1, "EquipmentCounts");
}

std::vector<RowProblem> DbPetAwakeningMaterial::CheckRows(const RowList<DbPetAwakeningMaterial>& rows) {
    std::vector<RowProblem> problems;
    // Seven entries, not the eight of DbPetAwakening: a count of 0 has no price.
    const std::size_t awakenings = DbPetAwakening::kMaxAwakening;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RequireEntries(problems, i, "EquipmentCounts", rows[i]->EquipmentCounts.size(), awakenings, "a price for awakening 1 to 7");
        RequireEntries(problems, i, "Stones", rows[i]->Stones.size(), awakenings, "a price for awakening 1 to 7");
    }
    return problems;
}

// The pets load before this table, so their material rows are checked here.
std::vector<std::string> DbPetAwakeningMaterial::CheckLinks() {
    std::vector<std::string> problems;
    DbPet::ForEach([&](const DbPet& pet) {
        // Looked up by AwakeningMaterial, not by the pet's id, so several pets may share one price
        // row.
        if (!Have(pet.AwakeningMaterial)) {
            problems.push_back(RowName(pet) + ": no DbPetAwakeningMaterial row " + std::to_string(pet.AwakeningMaterial));
        }
    });
    return problems;
}

DesignTable DbPetAwakeningMaterialEntry() {
    return RuledTable<DbPetAwakeningMaterial>();
}

}  // namespace Data
