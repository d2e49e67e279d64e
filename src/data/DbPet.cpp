/*
 * Binds the pet table, groups the pets by grade once they are loaded, and answers the questions
 * asked of a pet as a piece of equipment. A pet row holds only the keys of its awakening and its
 * awakening material; the getters look the rows up in their own tables when called.
 */
#include "data/DbPet.h"

#include <stdexcept>

#include "data/DbPetAwakening.h"
#include "data/DbPetAwakeningMaterial.h"
#include "data/DbRowIndex.h"
#include "data/DesignRules.h"
#include "data/NotDefinedExceptions.h"

namespace Data {

const platform::nrbf::RowBinding<DbPet>& DbPet::Binding() {
    static const platform::nrbf::RowBinding<DbPet> binding{"DbPet",
                                                           "Pet",
                                                           {{"Id", &DbPet::Id},
                                                            {"NameId", &DbPet::NameId},
                                                            {"Grade", &DbPet::Grade},
                                                            {"EquipAttack", &DbPet::EquipAttack},
                                                            {"EquipHp", &DbPet::EquipHp},
                                                            {"EquipGrowthAttack", &DbPet::EquipGrowthAttack},
                                                            {"EquipGrowthHp", &DbPet::EquipGrowthHp},
                                                            {"Awakening", &DbPet::Awakening},
                                                            {"AwakeningMaterial", &DbPet::AwakeningMaterial},
                                                            {"Resource", &DbPet::Resource},
                                                            {"BibleHpBonus", &DbPet::BibleHpBonus},
                                                            {"PrevId", &DbPet::PrevId},
                                                            {"NextId", &DbPet::NextId},
                                                            {"BattleAttack", &DbPet::BattleAttack}}};
    return binding;
}

// The grouping must follow the base load, since it is built from the loaded rows. Loading again
// replaces the whole of GradeToPets, so no group from an earlier load stays behind.
void DbPet::Load() {
    DbModel::Load();
    GradeToPets = GroupByGrade<DbPet>();
}

// Throws at every call: a pet row has a Grade but no full grade to give, so code that handles pets
// must not ask for one.
FullGradeType DbPet::GetFullGrade() const { throw Exceptions::NotDefinedValueException("FullGrade of DbPet"); }

// The key is the row's AwakeningMaterial value, not the pet's Id, so several pets can share one
// row of costs.
const IDbAwakeningMaterial* DbPet::GetAwakeningMaterial() const { return DbPetAwakeningMaterial::Get(AwakeningMaterial); }

// Looked up by the Awakening value in the same way, separately from the costs, so two pets may
// share one and differ in the other.
const IDbEquipmentAwakening* DbPet::GetAwakening() const { return DbPetAwakening::Get(Awakening); }

std::string DbPet::GetOwnDescription(std::int32_t, bool) const {
    throw std::logic_error("GetOwnDescription of DbPet is not implemented");
}

// The rule concerns the neighbouring pets a row names, so it is given the whole list of rows and
// not one at a time.
std::vector<RowProblem> DbPet::CheckRows(const RowList<DbPet>& rows) { return NeighboursExist(rows); }

DesignTable DbPetEntry() {
    return RuledTable<DbPet>();
}

}  // namespace Data
