/*
 * Keeps one flag per equipment kind telling whether a collection can be claimed. Init computes the
 * flags and subscribes to awakenings; each awakening then rechecks the collections of that item's
 * kind and grade through CheckCollection.
 */
#include "rules/CollectionController.h"

#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserCollection.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/ICollectionData.h"

namespace Controller {

using Data::DbUserCollection;
using Data::EquipmentType;

CollectionController::CollectionController() {
    CanRewarded.try_emplace(EquipmentType::Weapon, false);
    CanRewarded.try_emplace(EquipmentType::Accessory, false);
}

void CollectionController::Init() {
    SetCanRewarded();
    awakeningWatches_.clear();
    WatchAwakening<Data::DbUserWeapon>();
    WatchAwakening<Data::DbUserAccessory>();
}

template <class Row>
void CollectionController::WatchAwakening() {
    Row::ForEach([this](Row& row) {
        // The handler keeps a reference to the row, which must outlive the subscription.
        awakeningWatches_.push_back(row.Awakening.ValueChanged.Subscribe([this, &row](auto&, auto&) {
            if (row.Meta) CheckCollection(Row::kKind.type, row.Meta->GetGrade(), row);
        }));
    });
}

void CollectionController::SetCanRewarded() {
    for (auto& [type, flag] : CanRewarded) {
        flag.SetValue(DbUserCollection::HaveAny([type](const DbUserCollection& row) {
            return row.CanRewarded && row.Meta() && row.Meta()->EquipmentType == type;
        }));
    }
}

void CollectionController::CheckCollection(EquipmentType type, Data::GradeType grade,
                                           const Data::ICollectionData& item) {
    const std::int32_t value = item.GetCollectionValue();
    bool any = false;
    DbUserCollection::ForEach([&](DbUserCollection& row) {
        const Data::DbWisdomCollection* meta = row.Meta();
        if (!meta || row.IsRewarded.Value() || meta->EquipmentType != type || meta->Grade != grade ||
            meta->Awakening > value) {
            return;
        }
        // CheckCanRewarded stands left of || so that it runs for each matching row; the other way
        // round, the first hit would skip the rest.
        any = row.CheckCanRewarded() || any;
    });
    const auto flag = CanRewarded.find(type);
    if (flag == CanRewarded.end()) return;
    if (any) {
        if (!flag->second.Value()) flag->second.SetValue(true);
    } else if (flag->second.Value()) {
        // Finding nothing here does not settle the flag, because a collection of another grade may
        // still be claimable. Only a scan of all rows can turn it off.
        SetCanRewarded();
    }
}

}  // namespace Controller
