#pragma once

#include <array>

#include "core/DynamicScrollObject.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/dungeon/DungeonStageItem.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_DungeonStage;

// One stage of a stage dungeon's list: its number, a lock while it is not reached, and the mark
// of the selected stage. A tap selects it.
class UI_DungeonStage_Item : public Features::DynamicScrollObject<DungeonStageItem> {
public:
    static constexpr const char* kEnter = "B_Enter";
    static constexpr const char* kLockIcon = "IMG_LockIcon";
    static constexpr const char* kSelected = "IMG_Selected";
    static constexpr const char* kStage = "T_Stage";
    static constexpr const char* kUnselectedSprite = "UI_DefaultButton_round";
    static constexpr const char* kSelectedSprite = "UI_DefaultButton_round2";

    static engine::ScreenDecl Declaration();

    void Awake() override;
    void UpdateScrollObject(const DungeonStageItem& item, int index) override;

    // The stage is reached: cleared or the next to clear.
    bool Condition() const;
    void WhenSelectionChanged();
    int StageLevel() const { return stageLevel_; }

private:
    void SetStage();

    engine::Handle<UI_DungeonStage> stage_;
    engine::Handle<engine::ui::Text> stageLevelText_;
    engine::Handle<engine::GameObject> selected_;
    engine::Handle<engine::GameObject> locked_;
    engine::Handle<engine::ui::Image> enterBtn_;
    std::array<const engine::Sprite*, 2> buttonSprites_{};
    int stageLevel_ = 0;
    engine::Subscription selection_;
};

}  // namespace UIs
