/*
 * Supplies the unlimited ground's progress from the level controller and the text of a stage from
 * the level table.
 */
#include "ui/world/dungeon/UI_UnlimitedGroundReward.h"

#include "core/Define.h"
#include "data/DbDungeonLevels.h"
#include "rules/LevelController.h"

namespace UIs {

int UnlimitedGround::Reached() { return Controller::LevelController::Data().UnlimitedGroundStage.Value(); }

std::string UnlimitedGround::LevelInfo(int level) {
    const Data::DbUnlimitedGroundLevel* row = Data::DbUnlimitedGroundLevel::Get(level);
    // A stage without a row gives an empty text.
    if (!row) return {};
    return Utils::FormatText(Utils::LocalString::Get(kInfoText), Define::AddUnit(row->GetPower(), 3, 2));
}

}  // namespace UIs
