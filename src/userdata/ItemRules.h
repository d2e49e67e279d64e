#pragma once

#include <cstdint>

#include "core/Seam.h"
#include "data/Enums.h"

namespace Data {

// What the owned-item rows ask of the item rules: the equipment, weapon, accessory and necklace
// controllers, the wisdom and the collection controllers.
class IItemRules {
public:
    virtual ~IItemRules() = default;

    // EquipController.IsEquipped for weapons, accessories and pets, by row id.
    virtual bool IsEquipped(EquipmentType type, std::int32_t id) const = 0;
    virtual bool IsNecklaceEquipped(std::int32_t id) const = 0;
    // Sets haveAll once every item of the kind is owned.
    virtual void CheckHaveAll(EquipmentType type) = 0;
    // NecklaceController.Add: adds copies to a necklace, then refreshes the necklace red dots.
    virtual void AddNecklace(std::int32_t id, std::int32_t count) = 0;
    virtual void CheckNecklaceUpgrade() = 0;
    // WisdomController.AddExp: adds wisdom experience, levelling up as it covers the costs.
    virtual void WisdomAddExp(std::int64_t exp) = 0;
    // CollectionController.SetCanRewarded: recomputes the collections' red dots per item kind.
    virtual void CollectionSetCanRewarded() = 0;

protected:
    IItemRules() = default;
    IItemRules(const IItemRules&) = default;
    IItemRules& operator=(const IItemRules&) = default;
};

Utils::Seam<IItemRules>& ItemRules();

}  // namespace Data
