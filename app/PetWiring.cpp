/*
 * Answers the pet screens' two popup requests with a log line and leaves the pet untouched.
 */
#include "PetWiring.h"

#include "engine/Log.h"

namespace Game {

void NotBuiltPetScreens::ShowGrowth(Data::DbUserPet&) {
    engine::Log::Info("UI_Pet: UI_EquipGrowthSP is not built yet");
}

void NotBuiltPetScreens::ShowAwakening(Data::DbUserPet&) {
    engine::Log::Info("UI_Pet: UI_EquipAwakening is not built yet");
}

}  // namespace Game
