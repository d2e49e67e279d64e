/*
 * Draws and runs the entrance popup of the two growth dungeons. SetFieldType looks up the best
 * reward, lets the base switch the dungeon, then writes the icon, record and level. Enter and
 * sweep both go by fieldType_, and the stage is read from LevelController on each use, so no copy
 * here can go stale.
 */
#include "ui/world/dungeon/UI_DungeonLevel.h"

#include <algorithm>
#include <string>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbSelector.h"
#include "data/IDbDungeonReward.h"
#include "data/NotDefinedExceptions.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/world/dungeon/UI_DungeonClear.h"

namespace UIs {
namespace {

using Data::FieldType;

// Any other dungeon kind throws, so this screen can be opened for the two growth dungeons only.
std::int64_t RecordOf(FieldType fieldType) {
    const auto& level = Controller::LevelController::Data();
    switch (fieldType) {
        case FieldType::WeaponGrowth: return level.WeaponGrowthDungeonReward.Value();
        case FieldType::AccessoryGrowth: return level.AccessoryGrowthDungeonReward.Value();
        default: throw Exceptions::NotDefinedFieldException(fieldType);
    }
}

}  // namespace

engine::ScreenDecl UI_DungeonLevel::Declaration() {
    return WithEntranceChildren(UIBases::DeclareScreen<UI_DungeonLevel>(Managers::Base::UIManager::kPopupFolder));
}

int UI_DungeonLevel::CurStage() const { return Controller::LevelController::I().GetCurStage(fieldType_); }

// With a table ending at stage 100, a reached stage of 101 is shown as 100.
int UI_DungeonLevel::ShownStage() const { return std::min(CurStage(), Data::DbSelector::GetMaxStage(fieldType_)); }

void UI_DungeonLevel::SetFieldType(FieldType fieldType, bool) {
    // Read before the base call, so an unsupported kind throws before the base has switched this
    // popup to it.
    const std::int64_t record = RecordOf(fieldType);
    UI_DungeonEntrance::SetFieldType(fieldType, false);
    const int level = ShownStage();
    if (Data::IDbDungeonReward* reward = Data::DbSelector::GetReward(fieldType, level)) {
        const auto& rewards = reward->GetRewards();
        // Just the first reward gives the icon; an empty reward list leaves the sprite as it was.
        if (engine::ui::Image* icon = ImageOf(Images::IMG_Reward); icon && !rewards.empty()) {
            icon->sprite =
                Controller::DesignRow<Data::DbCurrency>(rewards.front().currencyType).GetResource(rewards.front().id);
        }
    }
    if (engine::ui::Text* text = TextOf(Texts::T_Reward)) text->text = Define::AddUnit(platform::BigInteger(record), 3, 2);
    if (engine::ui::Text* text = TextOf(Texts::T_MaxLevel)) text->text = kLevelPrefix + std::to_string(level);
}

bool UI_DungeonLevel::CanClear() const { return UI_DungeonEntrance::CanClear() && CurStage() > 1; }

void UI_DungeonLevel::EnterStage(engine::ui::PointerEventData&) {
    // fieldType_ is read before the next call closes this popup along with the others.
    Managers::Manager::Field()->EnterDungeon(fieldType_, 1);
    Managers::Manager::UI()->CloseAllPopupUI(true);
}

void UI_DungeonLevel::ClearStage() {
    // The toast is for a held ticket on a dungeon still at stage 1; without a ticket the sweep
    // popup opens anyway.
    if (TicketCount() > 0 && !CanClear()) {
        ShowToast(kNotClearedToast);
        return;
    }
    // The stage shown: a stage past the level table has no reward row to sweep.
    if (auto* sweep = Managers::Manager::UI()->ShowPopupUI<UI_DungeonClear>()) {
        sweep->Set(*dungeonMeta_, std::max(1, ShownStage()));
    }
}

}  // namespace UIs
