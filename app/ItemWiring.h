#pragma once

#include <cstdint>

#include "StandIns.h"

namespace Game {

// The item rules as the owned-item rows ask for them: what is worn comes from EquipController,
// a kind owned in full from its controller; the necklace copies, wisdom and collection red dots
// stay with their stand-in until their rules land.
class EquipItemRules final : public NoNecklaceWisdomRules {
public:
    bool IsEquipped(Data::EquipmentType type, std::int32_t id) const override;
    bool IsNecklaceEquipped(std::int32_t id) const override;
    void CheckHaveAll(Data::EquipmentType type) override;
};

// Points the wallet at the item and loadout controllers (grants, paid summon draws, the pets'
// book-unit bonus) and the wisdom collections at the item kinds' controllers; undone by
// UninstallItems.
void InstallItems();
void UninstallItems();
// The field start's set-up of the loadout and item controllers.
void InitItemControllers();

}  // namespace Game
