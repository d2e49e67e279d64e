/*
 * Shows one stage in the entrance's list and passes a tap on to the popup. Awake finds the
 * children, the two button sprites and the open UI_DungeonStage, and subscribes to its CurStage.
 * The scroll list then gives the row a stage through UpdateScrollObject, possibly a different one
 * later, so lock and mark are always worked out from stageLevel_. A tap only calls the popup's
 * SetStage; the mark moves when CurStage reports the change.
 */
#include "ui/world/dungeon/UI_DungeonStage_Item.h"

#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"
#include "ui/world/dungeon/UI_DungeonStage.h"

namespace UIs {

engine::ScreenDecl UI_DungeonStage_Item::Declaration() {
    using engine::Child;
    using engine::GameObject;
    using engine::ui::Image;
    using engine::ui::Text;
    // The child names are the constants that Awake searches for, so a rename has to keep both in
    // step.
    return {.className = "UI_DungeonStage_Item",
            .templatePath = UI_DungeonStage::kRowTemplate,
            .poolable = true,
            .children = {Child<Image>(kEnter), Child<GameObject>(kLockIcon), Child<GameObject>(kSelected),
                         Child<Text>(kStage)}};
}

void UI_DungeonStage_Item::Awake() {
    DynamicScrollObject::Awake();
    engine::GameObject& row = gameObject();
    engine::GameObject* button = row.FindInChildren(kEnter, true);
    enterBtn_ = engine::Handle<engine::ui::Image>(button ? button->GetComponent<engine::ui::Image>() : nullptr);
    locked_ = engine::Handle<engine::GameObject>(row.FindInChildren(kLockIcon, true));
    selected_ = engine::Handle<engine::GameObject>(row.FindInChildren(kSelected, true));
    engine::GameObject* stage = row.FindInChildren(kStage, true);
    stageLevelText_ = engine::Handle<engine::ui::Text>(stage ? stage->GetComponent<engine::ui::Text>() : nullptr);
    if (button) {
        // Both lambdas go through the row rather than a copied number, so after reuse they act on
        // its current stage.
        Utils::Extension::BindEvent(
            button, [this] { return Condition(); }, [this](auto&) { SetStage(); });
    }
    if (auto* resources = Managers::Manager::Resource()) {
        buttonSprites_ = {resources->Load<engine::Sprite>(kUnselectedSprite, true),
                          resources->Load<engine::Sprite>(kSelectedSprite, true)};
    }
    if (engine::GameObject* mark = selected_.Get()) mark->SetActive(false);
    if (auto* ui = Managers::Manager::UI()) {
        // Without an open popup stage_ stays empty, Condition is then false and the row appears
        // locked.
        if (UI_DungeonStage* popup = ui->GetPopupUI<UI_DungeonStage>()) {
            stage_ = engine::Handle<UI_DungeonStage>(popup);
            selection_ = popup->CurStage.ValueChanged.Subscribe([this] { WhenSelectionChanged(); });
        }
    }
}

void UI_DungeonStage_Item::UpdateScrollObject(const DungeonStageItem& item, int index) {
    DynamicScrollObject::UpdateScrollObject(item, index);
    // Set before the calls below, since Condition and WhenSelectionChanged both compare against
    // it.
    stageLevel_ = item.level;
    if (engine::ui::Text* text = stageLevelText_.Get()) text->text = std::to_string(stageLevel_);
    const bool reached = Condition();
    if (engine::ui::Image* button = enterBtn_.Get()) button->material = Define::GetUIMaterial(!reached);
    if (engine::GameObject* lock = locked_.Get()) lock->SetActive(!reached);
    // A reused row gets a new stage without CurStage changing, so its mark must be refreshed here.
    WhenSelectionChanged();
}

// With stage 5 reached, rows 1 to 5 are open and row 6 is locked.
bool UI_DungeonStage_Item::Condition() const {
    const UI_DungeonStage* stage = stage_.Get();
    return stage && Controller::LevelController::I().GetCurStage(stage->CurDungeon()) >= stageLevel_;
}

void UI_DungeonStage_Item::WhenSelectionChanged() {
    const UI_DungeonStage* stage = stage_.Get();
    const bool selected = stage && stage->CurStage.Value() == stageLevel_;
    if (engine::GameObject* mark = selected_.Get()) mark->SetActive(selected);
    // Index 0 is the unselected sprite and 1 the selected one, in the order Awake loaded them.
    if (engine::ui::Image* button = enterBtn_.Get()) button->sprite = buttonSprites_[selected ? 1 : 0];
}

void UI_DungeonStage_Item::SetStage() {
    UI_DungeonStage* stage = stage_.Get();
    // Tapping the selected row again does nothing, which spares a redraw of the whole popup.
    if (stage && stage->CurStage.Value() != stageLevel_) stage->SetStage(stageLevel_);
}

}  // namespace UIs
