/*
 * Makes the unlimited ground's record from the highest stage, names that field for redraws and
 * opens the reward list.
 */
#include "ui/world/dungeon/UI_DungeonUnlimitedGround.h"

#include "core/Manager.h"
#include "core/UIManager.h"
#include "rules/LevelController.h"
#include "ui/world/dungeon/GroundRecord.h"
#include "ui/world/dungeon/UI_UnlimitedGroundReward.h"

namespace UIs {

std::string UI_DungeonUnlimitedGround::Record() const {
    return GroundRecord::Stage(GroundRecord::kLevelText, Controller::LevelController::Data().UnlimitedGroundStage.Value());
}

std::vector<Utils::WatchedField> UI_DungeonUnlimitedGround::RecordFields() {
    return {&Controller::LevelController::Data().UnlimitedGroundStage};
}

// The list is filled right after it opens, and skipped if no popup came back.
void UI_DungeonUnlimitedGround::OpenRewardInfo() {
    if (auto* rewards = Managers::Manager::UI()->ShowPopupUI<UI_UnlimitedGroundReward>()) rewards->Set();
}

}  // namespace UIs
