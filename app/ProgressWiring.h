#pragma once

#include <cstdint>

#include "StandIns.h"
#include "rules/StatRules.h"

namespace Game {

// The item rules' necklace copies and collection red dots; what is worn waits for its owner.
class ProgressItemRules final : public NoWornItems {
public:
    void AddNecklace(std::int32_t id, std::int32_t count) override;
    void CheckNecklaceUpgrade() override;
    void CollectionSetCanRewarded() override;
};

// The ability presets as the final stats read them, from the instance of the current login.
Controller::IAbilityPresets& CurrentAbilities();
// The relic odds and the collection tests behind the design tables' seams.
void InstallProgressRules();
void UninstallProgressRules();
// Field start, in the field's order: collections, relics, necklaces.
void InitProgressControllers();
// Drops what a login read from its rows.
void ReleaseProgressControllers();

}  // namespace Game
