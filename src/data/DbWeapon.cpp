/*
 * Binds the weapon table's columns to its row fields and makes the table's entry. The checks are
 * written inline in the class and passed on to the item base, so the code here is mostly the
 * column mapping.
 */
#include "data/DbWeapon.h"

namespace Data {

const platform::nrbf::RowBinding<DbWeapon>& DbWeapon::Binding() {
    // The four attack columns are fields of DbWeapon itself; the others, from Id to NextId, are
    // inherited but named through DbWeapon so that the whole row sits in one list. A field added
    // to the class needs its own pair here before the binding knows of it.
    static const platform::nrbf::RowBinding<DbWeapon> binding{"DbWeapon",
                                                              "Weapon",
                                                              {{"Id", &DbWeapon::Id},
                                                               {"NameId", &DbWeapon::NameId},
                                                               {"Grade", &DbWeapon::Grade},
                                                               {"FullGrade", &DbWeapon::FullGrade},
                                                               {"EquipAttack", &DbWeapon::EquipAttack},
                                                               {"EquipGrowthAttack", &DbWeapon::EquipGrowthAttack},
                                                               {"OwnAttack", &DbWeapon::OwnAttack},
                                                               {"OwnGrowthAttack", &DbWeapon::OwnGrowthAttack},
                                                               {"Resource", &DbWeapon::Resource},
                                                               {"Awakening", &DbWeapon::Awakening},
                                                               {"AwakeningMaterial", &DbWeapon::AwakeningMaterial},
                                                               {"PrevId", &DbWeapon::PrevId},
                                                               {"NextId", &DbWeapon::NextId}}};
    return binding;
}

DesignTable DbWeaponEntry() {
    return RuledTable<DbWeapon>();
}

}  // namespace Data
