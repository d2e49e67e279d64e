/*
 * Builds the raid entrance's record from RaidGroundStage and names that same field for watching,
 * so a change redraws the text; asking for reward information does nothing.
 */
#include "ui/world/dungeon/UI_DungeonRaidGround.h"

#include "rules/LevelController.h"
#include "ui/world/dungeon/GroundRecord.h"

namespace UIs {

std::string UI_DungeonRaidGround::Record() const {
    return GroundRecord::Stage(GroundRecord::kLevelText, Controller::LevelController::Data().RaidGroundStage.Value());
}

std::vector<Utils::WatchedField> UI_DungeonRaidGround::RecordFields() {
    return {&Controller::LevelController::Data().RaidGroundStage};
}

void UI_DungeonRaidGround::OpenRewardInfo() {}

}  // namespace UIs
