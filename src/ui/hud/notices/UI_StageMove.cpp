/*
 * Turns the highest cleared stage into a scrolling list of stages to jump to, newest first.
 * StageMoveRows does the arithmetic between rows and stages, and the popup keeps one entry per
 * row. A watch on MaxStage, live while the popup is enabled, adds entries as clears open new
 * groups of ten.
 */
#include "ui/hud/notices/UI_StageMove.h"

#include <algorithm>
#include <utility>

#include "core/DynamicScrollRect.h"
#include "core/Extension.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbStageLevel.h"
#include "rules/LevelController.h"
#include "ui/hud/notices/UI_StageMove_Item.h"
#include "userdata/DbUserLevel.h"

namespace UIs {

// Groups of ten are rounded up, plus a row for the next stage: maxStage 25 with stages remaining
// gives 3 + 1 = 4 rows.
int StageMoveRows::Count() const { return (maxStage + 9) / 10 + (StagesRemain() ? 1 : 0); }

// For maxStage 25, top is 30. With stages remaining, rows 0 to 3 are stages 26, 21, 11 and 1; with
// none remaining, rows 0 to 2 are 21, 11 and 1.
int StageMoveRows::StageOf(int row) const {
    const int top = 10 * ((maxStage + 9) / 10);
    if (!StagesRemain()) return top - 10 * row - 9;
    return row == 0 ? maxStage + 1 : top - 10 * row + 1;
}

// With 4 rows, stage 13 lies in the second group, so 4 - 2 = row 2, which shows stage 11. The
// clamp keeps stage 0 on the last row.
int StageMoveRows::RowOf(int currentStage) const {
    if (StagesRemain() && currentStage == maxStage + 1) return 0;
    return std::clamp(Count() - (currentStage + 9) / 10, 0, Count() - 1);
}

engine::ScreenDecl UI_StageMove::Declaration() {
    return UIBases::DeclareScreen<UI_StageMove>(Managers::Base::UIManager::kPopupFolder);
}

StageMoveRows UI_StageMove::Rows() {
    return {Controller::LevelController::Data().MaxStage.Value(), Data::DbStageLevel::Count()};
}

bool UI_StageMove::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    stageData_.resize(static_cast<std::size_t>(GetStageCount()));
    stages_.spacing = 0;
    stages_.Initiate(Get<Features::DynamicScrollRect>(Scrolls::V_Stage), stageData_, 0, kRowTemplate, true);
    if (engine::GameObject* dimmed = Get<engine::GameObject>(Objects::IMG_Dimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenStageChanged(); };
    watch.updatedField = {&Controller::LevelController::Data().MaxStage};
    maxStageChangedHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_StageMove::OnEnable() {
    UI_Popup::OnEnable();
    if (maxStageChangedHandler_) maxStageChangedHandler_->Reconnect(true);
}

void UI_StageMove::OnDisable() {
    if (maxStageChangedHandler_) maxStageChangedHandler_->Dispose();
    UI_Popup::OnDisable();
}

void UI_StageMove::Open() {
    Init();
    // The list must have its full length before the scroll picks a row in it.
    WhenStageChanged();
    const int row = Rows().RowOf(Controller::LevelController::Data().Stage.Value());
    stages_.MoveToIndex(row, kScrollSeconds);
    stages_.ForceUpdateList();
}

bool UI_StageMove::SetStages() {
    const auto count = static_cast<std::size_t>(GetStageCount());
    // Most clears stay within a group and add nothing: 21 to 22 keeps 4 rows, while 20 to 21 goes
    // from 3 to 4.
    if (stageData_.size() >= count) return false;
    stageData_.resize(count);
    return true;
}

void UI_StageMove::WhenStageChanged() {
    if (SetStages()) stages_.ChangeList(stageData_, -1, false);
}

}  // namespace UIs
