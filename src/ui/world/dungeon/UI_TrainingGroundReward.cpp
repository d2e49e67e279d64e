/*
 * Supplies the training ground's progress from the level controller and the text of a level from
 * the level table.
 */
#include "ui/world/dungeon/UI_TrainingGroundReward.h"

#include "core/Define.h"
#include "data/DbTrainingGroundLevel.h"
#include "rules/LevelController.h"

namespace UIs {

int TrainingGround::Reached() { return Controller::LevelController::Data().TrainingGroundStage.Value(); }

std::string TrainingGround::LevelInfo(int level) {
    const Data::DbTrainingGroundLevel* row = Data::DbTrainingGroundLevel::Get(level);
    // A level without a row gives an empty text.
    if (!row) return {};
    return Utils::FormatText(Utils::LocalString::Get(kInfoText), Define::AddUnit(row->Damage, 3, 2));
}

}  // namespace UIs
