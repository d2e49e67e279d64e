#pragma once

#include <cstdint>

#include "userdata/ItemRules.h"
#include "rules/StatRules.h"

namespace Game {

// The item rules' necklace copies, wisdom experience and collection red dots; what is worn is
// the loadout's (EquipItemRules, ItemWiring.h).
class ProgressItemRules : public Data::IItemRules {
public:
    void WisdomAddExp(std::int64_t exp) override;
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
