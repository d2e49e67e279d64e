/*
 * Draws one list row from its index alone: the index gives the stage, and the stage gives the
 * amounts, drops, labels and button state. Awake finds the parts and prepares a watch on MaxStage,
 * which UpdateScrollObject connects or disposes each time the row is filled. A touch on the button
 * passes MoveCondition and runs MoveStage, which moves the player, closes the popup and sets
 * automatic progress.
 */
#include "ui/hud/notices/UI_StageMove_Item.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbAccessory.h"
#include "data/DbStageLevel.h"
#include "data/DbStageReward.h"
#include "data/DbWeapon.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"
#include "rules/SettingController.h"
#include "ui/hud/notices/UI_StageMove.h"
#include "ui/hud/notices/UI_StageMoveReward_Item.h"
#include "userdata/DbUserLevel.h"

namespace UIs {
namespace {

using Controller::LevelController;

std::string Amount(const platform::BigInteger& amount) { return Define::AddUnit(amount, 3, 2); }

}  // namespace

// Children are listed by the same path constants that FindChild uses below, so a renamed child
// needs only its constant changed. The template path is the popup's own, which keeps the list and
// this declaration on one prefab.
engine::ScreenDecl UI_StageMove_Item::Declaration() {
    using engine::Child;
    using engine::GameObject;
    using engine::ui::Image;
    using engine::ui::Text;
    return {.className = "UI_StageMove_Item",
            .templatePath = UI_StageMove::kRowTemplate,
            .poolable = true,
            .children = {Child<GameObject>(kRewardParent), Child<Text>(kRecommendPower), Child<Text>(kExp),
                         Child<Text>(kGold), Child<Text>(kWeaponStone), Child<Text>(kAccessoryStone),
                         Child<Text>(kStage), Child<Text>(kMoving), Child<Image>(kStageMove),
                         Child<GameObject>(kCurrentStage), Child<GameObject>(kCurrentEmoji)}};
}

void UI_StageMove_Item::Awake() {
    DynamicScrollObject::Awake();
    engine::GameObject& row = gameObject();
    rewardParent_ = engine::Handle<engine::GameObject>(row.FindChild(kRewardParent));
    engine::GameObject* button = row.FindChild(kStageMove);
    stageMoveBtn_ = engine::Handle<engine::ui::Image>(button ? button->GetComponent<engine::ui::Image>() : nullptr);
    currentStageMark1_ = engine::Handle<engine::GameObject>(row.FindChild(kCurrentStage));
    currentStageMark2_ = engine::Handle<engine::GameObject>(row.FindChild(kCurrentEmoji));
    // The popup may not be found yet at this point; MoveStage looks it up again when the handle is
    // empty.
    if (auto* ui = Managers::Manager::UI()) stageMoveUI_ = engine::Handle<UI_StageMove>(ui->GetPopupUI<UI_StageMove>());
    if (button) {
        Utils::Extension::BindEvent(
            button, [this] { return MoveCondition(); }, [this](auto&) { MoveStage(); }, Utils::UIEffectType::None);
    }
    // Dormant until the row shows the next stage.
    Utils::EventsManager::Config watch;
    // An empty item is enough for a redraw, because the row takes its content from the index and
    // the current ladder.
    watch.handler = [this] { UpdateScrollObject({}, CurrentIndex()); };
    watch.updatedField = {&LevelController::Data().MaxStage};
    maxStageEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    maxStageEventsManager_->Dispose();
}

// Returns null both when the path is not found and when the child has no Text, so callers check
// once.
engine::ui::Text* UI_StageMove_Item::TextAt(const char* name) const {
    engine::GameObject* go = gameObject().FindChild(name);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

// Worked out on each call and not stored, since the same index changes its stage as MaxStage
// grows: with stages remaining, row 0 goes from 26 to 27 when MaxStage goes from 25 to 26.
int UI_StageMove_Item::GetStage() const { return UI_StageMove::Rows().StageOf(CurrentIndex()); }

// Compares exact stages, not groups. A player on stage 13 can still touch the row of stage 11 to
// go back there, and only a row showing 13 itself would refuse.
bool UI_StageMove_Item::MoveCondition() const { return GetStage() != LevelController::Data().Stage.Value(); }

void UI_StageMove_Item::UpdateScrollObject(const StageMoveItem& item, int index) {
    // GetStage reads CurrentIndex() and not the index argument, so the base call, which receives
    // the index, has to stay ahead of it.
    DynamicScrollObject::UpdateScrollObject(item, index);
    const int stage = GetStage();
    if (const Data::DbStageReward* reward = Data::DbStageReward::Get(stage)) {
        const std::vector<std::pair<const char*, platform::BigInteger>> amounts{
            {kExp, reward->Exp},
            {kGold, reward->Gold},
            {kWeaponStone, reward->GrowthStone},
            // One growth-stone amount serves both kinds.
            {kAccessoryStone, reward->GrowthStone}};
        for (const auto& [name, amount] : amounts) {
            if (engine::ui::Text* text = TextAt(name)) text->text = Amount(amount);
        }
    }
    if (const Data::DbStageLevel* level = Data::DbStageLevel::Get(stage)) {
        if (engine::ui::Text* text = TextAt(kRecommendPower)) text->text = Amount(level->Power);
    }
    if (engine::ui::Text* text = TextAt(kStage)) {
        text->text = Utils::FormatText(Utils::LocalString::Get(kStageText), std::to_string(stage));
    }
    SetRewardCells(stage);
    SetMoveButton();
    const bool nextStageRow = UI_StageMove::Rows().IsNextStageRow(index);
    // Only the next stage's row follows the clears, so a clear while open relabels it.
    if (nextStageRow) {
        maxStageEventsManager_->Reconnect(false);
    } else {
        // A row object can be refilled with another index, so a watch left from an earlier fill is
        // dropped here.
        maxStageEventsManager_->Dispose();
    }
    if (engine::ui::Text* text = TextAt(kMoving)) {
        text->text = Utils::LocalString::Get(nextStageRow ? kNextStageText : kMoveText);
    }
}

// Refills the drop cells in place, creates those that are lacking and destroys the surplus. With
// two weapons and one accessory the cells are children 4, 5 and 6; if the parent had nine
// children, 7 and 8 are destroyed.
void UI_StageMove_Item::SetRewardCells(int stage) {
    engine::GameObject* parent = rewardParent_.Get();
    const Data::DbStageReward* reward = Data::DbStageReward::Get(stage);
    if (!parent || !reward) return;
    // The first four children hold the experience, gold and stone amounts, so item cells start
    // after them and the cleanup never reaches them.
    std::size_t next = kFixedRewardChildren;
    auto place = [&](const std::string& resource, Data::GradeType grade) {
        UI_StageMoveReward_Item* cell = next < parent->childCount()
                                            ? parent->GetChild(next)->GetOrAddComponent<UI_StageMoveReward_Item>()
                                            : Managers::Manager::UI()->MakeSubItem<UI_StageMoveReward_Item>(parent);
        if (cell) cell->Set(resource, grade);
        ++next;
    };
    for (const std::int32_t id : reward->Weapons) {
        // An id without a data row takes no cell, and the next item moves up into its place.
        if (const Data::DbWeapon* weapon = Data::DbWeapon::Get(id)) place(weapon->Resource, weapon->Grade);
    }
    for (const std::int32_t id : reward->Accessories) {
        if (const Data::DbAccessory* accessory = Data::DbAccessory::Get(id)) {
            place(accessory->Resource, accessory->Grade);
        }
    }
    // Surplus cells are gathered before any is destroyed, so the index loop does not depend on how
    // Destroy changes the child list.
    std::vector<engine::GameObject*> unused;
    for (std::size_t i = next; i < parent->childCount(); ++i) unused.push_back(parent->GetChild(i));
    for (engine::GameObject* cell : unused) Managers::Manager::Resource()->Destroy(cell);
}

// Both marks and the button's material follow the same comparison that makes MoveCondition refuse
// the touch, so the look and the behaviour must change together.
void UI_StageMove_Item::SetMoveButton() {
    const bool current = GetStage() == LevelController::Data().Stage.Value();
    if (engine::GameObject* mark = currentStageMark1_.Get()) mark->SetActive(current);
    if (engine::GameObject* mark = currentStageMark2_.Get()) mark->SetActive(current);
    if (engine::ui::Image* button = stageMoveBtn_.Get()) button->material = Define::GetUIMaterial(current);
}

void UI_StageMove_Item::MoveStage() {
    // The stage and the row kind are read before the move and the close, because both come from
    // live ladder data and the row's current index. The local nextStageRow then still describes
    // the row that was touched.
    const int stage = GetStage();
    const bool nextStageRow = UI_StageMove::Rows().IsNextStageRow(CurrentIndex());
    LevelController::I().MoveStage(stage);
    UI_StageMove* popup = stageMoveUI_.Get();
    if (!popup && Managers::Manager::UI()) popup = Managers::Manager::UI()->GetPopupUI<UI_StageMove>();
    if (popup) popup->ClosePopupUI();
    // The next stage's row turns automatic progress on; any other keeps the player on that stage.
    Controller::SettingController::I().SetAutoProgress(nextStageRow);
}

}  // namespace UIs
