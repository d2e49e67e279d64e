/*
 * Supplies, per item kind, the test of whether a wisdom collection is complete. One template
 * serves the four user tables, and CollectionChecker picks the shared instance.
 */
#include "rules/CollectionCheckers.h"

#include "data/DbWisdomCollection.h"
#include "data/NotDefinedExceptions.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserWeapon.h"

namespace Controller {
namespace {

template <class Row>
class AwakeningCollection final : public Data::ICollectionChecker {
public:
    bool IsCollectionDone(const Data::DbWisdomCollection& collection) const override {
        // Searches for a counterexample: if 3 awakenings are asked, an item of the grade with 2
        // fails the collection. Rows without Meta are ignored, and a grade with no items passes.
        return !Row::HaveAny([&collection](const Row& row) {
            return row.Meta && row.Meta->GetGrade() == collection.Grade && row.Awakening.Value() < collection.Awakening;
        });
    }
};

}  // namespace

Data::ICollectionChecker& CollectionChecker(Data::EquipmentType type) {
    // Static, so the returned references outlive the call.
    static AwakeningCollection<Data::DbUserWeapon> weapons;
    static AwakeningCollection<Data::DbUserAccessory> accessories;
    static AwakeningCollection<Data::DbUserSkill> skills;
    static AwakeningCollection<Data::DbUserPet> pets;
    switch (type) {
        case Data::EquipmentType::Weapon: return weapons;
        case Data::EquipmentType::Accessory: return accessories;
        case Data::EquipmentType::Skill: return skills;
        case Data::EquipmentType::Pet: return pets;
    }
    throw Exceptions::NotDefinedEquipmentException(type);
}

}  // namespace Controller
