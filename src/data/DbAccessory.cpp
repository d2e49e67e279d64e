/*
 * Ties the stored accessory columns to the fields of a row and makes the table's entry for the
 * design data.
 */
#include "data/DbAccessory.h"

namespace Data {

const platform::nrbf::RowBinding<DbAccessory>& DbAccessory::Binding() {
    // Built on the first call and shared by later ones; C++ runs this initialization once even
    // when several threads arrive together.
    static const platform::nrbf::RowBinding<DbAccessory> binding{
        "DbAccessory",
        "Accessory",
        {{"Id", &DbAccessory::Id},
         {"NameId", &DbAccessory::NameId},
         {"Grade", &DbAccessory::Grade},
         {"FullGrade", &DbAccessory::FullGrade},
         {"EquipHp", &DbAccessory::EquipHp},
         {"EquipGrowthHp", &DbAccessory::EquipGrowthHp},
         {"OwnHp", &DbAccessory::OwnHp},
         {"OwnGrowthHp", &DbAccessory::OwnGrowthHp},
         {"Resource", &DbAccessory::Resource},
         {"Awakening", &DbAccessory::Awakening},
         {"AwakeningMaterial", &DbAccessory::AwakeningMaterial},
         {"PrevId", &DbAccessory::PrevId},
         {"NextId", &DbAccessory::NextId}}};
    return binding;
}

DesignTable DbAccessoryEntry() {
    return RuledTable<DbAccessory>();
}

}  // namespace Data
