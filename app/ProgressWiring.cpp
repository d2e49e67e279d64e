/*
 * Connects the item rules, the final stats and the relic odds to the progress controllers. Calls
 * from the item rules are passed straight on, while start-up, install and release are separate
 * steps that RulesWiring or another caller has to place in order.
 */
#include "ProgressWiring.h"

#include "data/DbSelector.h"
#include "rules/AbilityController.h"
#include "rules/CollectionController.h"
#include "rules/NecklaceController.h"
#include "rules/RelicController.h"
#include "rules/WisdomController.h"

namespace Game {
namespace {

class AbilitiesOfLogin final : public Controller::IAbilityPresets {
public:
    // Looks the controller up on each call instead of keeping a pointer, because
    // ReleaseProgressControllers drops the instance of a login while this object stays installed
    // in the stat rules.
    std::int32_t CurrentPreset() const override { return Controller::AbilityController::I().CurrentPreset(); }
    std::int32_t RuneLevel(Data::StatType rune) const override {
        return Controller::AbilityController::I().RuneLevel(rune);
    }
};

AbilitiesOfLogin g_abilities;

}  // namespace

void ProgressItemRules::AddNecklace(std::int32_t id, std::int32_t count) {
    Controller::NecklaceController::I().Add(id, count);
}

void ProgressItemRules::WisdomAddExp(std::int64_t exp) { Controller::WisdomController::I().AddExp(exp); }

void ProgressItemRules::CheckNecklaceUpgrade() { Controller::NecklaceController::I().CheckCanUpgrade(); }

void ProgressItemRules::CollectionSetCanRewarded() { Controller::CollectionController::I().SetCanRewarded(); }

Controller::IAbilityPresets& CurrentAbilities() { return g_abilities; }

void InstallProgressRules() {
    Data::DbSelector::RelicSummonProbability().Install(Controller::RelicController::I());
}

void UninstallProgressRules() {
    Data::DbSelector::RelicSummonProbability().Uninstall();
}

// InitFieldControllers runs this after the quests' start-up and before the seasons'.
void InitProgressControllers() {
    Controller::CollectionController::I().Init();
    Controller::RelicController::I().Init();
    Controller::NecklaceController::I().Init();
}

void ReleaseProgressControllers() { Controller::AbilityController::Release(); }

}  // namespace Game
