/*
 * Prices awakenings out of two parallel lists, one of stones and one of item copies, and leaves
 * the link check to DbAccessory.
 */
#include "data/DbAwakeningMaterial.h"

#include "data/DbAccessory.h"
#include "data/ListItem.h"
#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbAwakeningMaterial>& DbAwakeningMaterial::Binding() {
    static const platform::nrbf::RowBinding<DbAwakeningMaterial> binding{
        "DbAwakeningMaterial",
        "AwakeningMaterial",
        {{"Id", &DbAwakeningMaterial::Id},
         {"EquipmentCounts", &DbAwakeningMaterial::EquipmentCounts},
         {"Stones", &DbAwakeningMaterial::Stones}}};
    return binding;
}

std::int32_t DbAwakeningMaterial::GetStone(std::int32_t awakening) const {
    // Awakening 1 reads entry 0. Widening before the subtraction keeps the lowest 32-bit value
    // from overflowing.
    return ItemAt(Stones, std::int64_t{awakening} - 1, "Stones");
}

std::int32_t DbAwakeningMaterial::GetEquipment(std::int32_t awakening) const {
    return ItemAt(EquipmentCounts, std::int64_t{awakening} - 1, "EquipmentCounts");
}

bool DbAwakeningMaterial::Covers(std::int32_t maxAwakening) const {
    // With 5 stone entries and 4 equipment entries, 4 is covered and 5 is not; 0 is covered by
    // empty lists.
    const auto needed = static_cast<std::size_t>(maxAwakening);
    return Stones.size() >= needed && EquipmentCounts.size() >= needed;
}

std::vector<std::string> DbAwakeningMaterial::CheckLinks() { return DbAccessory::MissingMaterials(); }

DesignTable DbAwakeningMaterialEntry() {
    return RuledTable<DbAwakeningMaterial>();
}

}  // namespace Data
