#pragma once

#include <memory>

#include "core/DynamicScrollObject.h"
#include "core/EventsManager.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/notices/StageMoveRows.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_StageMove;

// One row of the stage-move list: the stage, its recommended power, what a kill pays there, the
// items that can drop and the move button.
class UI_StageMove_Item : public Features::DynamicScrollObject<StageMoveItem> {
public:
    static constexpr int kStageText = 210017;
    static constexpr int kMoveText = 210155;
    static constexpr int kNextStageText = 210156;
    // The children of "RewardParent" before the item cells.
    static constexpr int kFixedRewardChildren = 4;

    // The children the row reads, by path from the row.
    static constexpr const char* kRewardParent = "RewardParent";
    static constexpr const char* kRecommendPower = "T_RecommendPower";
    static constexpr const char* kExp = "RewardParent/Exp/T_Exp";
    static constexpr const char* kGold = "RewardParent/Gold/T_Gold";
    static constexpr const char* kWeaponStone = "RewardParent/WeaponStone/T_WeaponStone";
    static constexpr const char* kAccessoryStone = "RewardParent/AccessoryStone/T_AccessoryStone";
    static constexpr const char* kStage = "T_Stage";
    static constexpr const char* kMoving = "B_StageMove/T_Moving";
    static constexpr const char* kStageMove = "B_StageMove";
    static constexpr const char* kCurrentStage = "IMG_CurrentStage";
    static constexpr const char* kCurrentEmoji = "IMG_CurrentEmoji";

    static engine::ScreenDecl Declaration();

    void Awake() override;
    void UpdateScrollObject(const StageMoveItem& item, int index) override;

    int GetStage() const;
    void MoveStage();
    bool MoveCondition() const;
    void SetMoveButton();

private:
    engine::ui::Text* TextAt(const char* name) const;
    void SetRewardCells(int stage);

    std::unique_ptr<Utils::EventsManager> maxStageEventsManager_;
    engine::Handle<engine::GameObject> rewardParent_;
    engine::Handle<engine::ui::Image> stageMoveBtn_;
    engine::Handle<engine::GameObject> currentStageMark1_;
    engine::Handle<engine::GameObject> currentStageMark2_;
    engine::Handle<UI_StageMove> stageMoveUI_;
};

}  // namespace UIs
