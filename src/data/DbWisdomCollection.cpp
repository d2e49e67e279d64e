/*
 * Binds the wisdom collection columns to the row fields and makes the table's entry.
 */
#include "data/DbWisdomCollection.h"

#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbWisdomCollection>& DbWisdomCollection::Binding() {
    // In the EquipmentType pair the member pointer means the field, which has the same name as its
    // enumeration type.
    static const platform::nrbf::RowBinding<DbWisdomCollection> binding{
        "DbWisdomCollection",
        "WisdomCollection",
        {{"Id", &DbWisdomCollection::Id},
         {"EquipmentType", &DbWisdomCollection::EquipmentType},
         {"Grade", &DbWisdomCollection::Grade},
         {"Awakening", &DbWisdomCollection::Awakening},
         {"RewardExp", &DbWisdomCollection::RewardExp}}};
    return binding;
}

DesignTable DbWisdomCollectionEntry() {
    return RuledTable<DbWisdomCollection>();
}

}  // namespace Data
