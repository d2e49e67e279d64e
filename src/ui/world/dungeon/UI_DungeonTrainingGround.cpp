/*
 * Makes the training entrance's record from two values, the stage and the best result, and opens
 * the reward list on request.
 */
#include "ui/world/dungeon/UI_DungeonTrainingGround.h"

#include "core/Manager.h"
#include "core/UIManager.h"
#include "rules/LevelController.h"
#include "ui/world/dungeon/GroundRecord.h"
#include "ui/world/dungeon/UI_TrainingGroundReward.h"

namespace UIs {

std::string UI_DungeonTrainingGround::Record() const {
    const auto& level = Controller::LevelController::Data();
    return GroundRecord::Training(level.TrainingGroundStage.Value(), level.MaxTraining.Value());
}

// Lists both values that Record reads; one left out could change without the shown record
// following.
std::vector<Utils::WatchedField> UI_DungeonTrainingGround::RecordFields() {
    auto& level = Controller::LevelController::Data();
    return {&level.MaxTraining, &level.TrainingGroundStage};
}

void UI_DungeonTrainingGround::OpenRewardInfo() {
    if (auto* rewards = Managers::Manager::UI()->ShowPopupUI<UI_TrainingGroundReward>()) rewards->Set();
}

}  // namespace UIs
