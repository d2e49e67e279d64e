#pragma once

#include <cstdint>

#include "StandIns.h"
#include "rules/StatRules.h"

namespace Game {

// The item rules' necklace copies and collection red dots; what is worn is the loadout's
// (EquipItemRules, ItemWiring.h).
class ProgressItemRules : public NoWisdomGrowth {
public:
    void AddNecklace(std::int32_t id, std::int32_t count) override;
    void CheckNecklaceUpgrade() override;
    void CollectionSetCanRewarded() override;
};

// The ability presets as the final stats read them, from the instance of the current login.
Controller::IAbilityPresets& CurrentAbilities();
// The relic odds behind the design tables' seam.
void InstallProgressRules();
void UninstallProgressRules();
// Field start, in the field's order: collections, relics, necklaces.
void InitProgressControllers();
// Drops what a login read from its rows.
void ReleaseProgressControllers();

}  // namespace Game
