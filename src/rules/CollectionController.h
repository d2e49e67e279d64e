#pragma once

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "data/ControllerField.h"
#include "data/Enums.h"
#include "engine/Event.h"

namespace Data {
class ICollectionData;
}

namespace Controller {

// Whether some wisdom collection of weapons, and of accessories, can be claimed; follows every
// awakening of a weapon or an accessory.
class CollectionController : public Utils::Singleton<CollectionController> {
public:
    CollectionController();

    // Field start: the flags from every collection, then the awakening watch.
    void Init();
    // Both flags from every collection row, each written.
    void SetCanRewarded();
    // Re-evaluates the unclaimed collections of the kind and grade that the item's awakening
    // may have completed.
    void CheckCollection(Data::EquipmentType type, Data::GradeType grade, const Data::ICollectionData& item);

    // Entries for Weapon and Accessory only.
    std::map<Data::EquipmentType, Data::ControllerField<bool>> CanRewarded;

private:
    template <class Row>
    void WatchAwakening();

    std::vector<engine::Subscription> awakeningWatches_;
};

}  // namespace Controller
