#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/DynamicScroll.h"
#include "data/UIField.h"
#include "platform/bigint/BigInteger.h"
#include "ui/world/dungeon/DungeonStageItem.h"
#include "ui/world/dungeon/UI_DungeonEntrance.h"
#include "ui/world/dungeon/UI_DungeonStageReward_Item.h"
#include "ui/world/dungeon/UI_DungeonStage_Item.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Features {
class DynamicScrollRect;
}

namespace UIs {

// The entrance of the dungeons climbed stage by stage (awakening, skill growth, pet): a list of
// the dungeon's stages, the rating of the selected one against the player's power, its rewards
// and, for the pet dungeon, the book's health. Any reached stage can be entered; only stages
// cleared before can be swept.
class UI_DungeonStage : public UI_DungeonEntrance, public IGuideScreen {
public:
    GuideScreen GuideKind() const override { return GuideScreen::DungeonStage; }
    static constexpr const char* kRowTemplate = "Prefabs/UI/SubItem/UI_DungeonStage_Item";
    static constexpr const char* kFirstPreset = "Panel/Presets/B_SkillPreset1";
    static constexpr float kScrollSeconds = 0.1f;
    static constexpr int kEasy = 125000;
    static constexpr int kNormal = 125001;
    static constexpr int kHard = 125002;
    static constexpr int kHell = 125003;
    static constexpr int kNotClearedToast = 200043;
    static constexpr int kDrawCountText = 210128;
    static constexpr int kVVipText = 216052;

    IDLE_BIND_ENUM(Objects, BookHp, RewardParent)
    IDLE_BIND_ENUM(Scrolls, V_Stage)
    using Bindings = EntranceBindings<UIBases::Binds<engine::GameObject, Objects>,
                                      UIBases::Binds<Features::DynamicScrollRect, Scrolls>>;

    static engine::ScreenDecl Declaration();
    // The rating of a stage's recommended power against the player's: the gap in percent of the
    // stage's power, truncated. A stage without a positive power rates easy.
    static int GetDifficulty(const platform::BigInteger& myPower, const platform::BigInteger& stagePower);
    static std::string_view GetDifficultySpriteKey(int diffId);

    bool Init() override;
    void SetFieldType(Data::FieldType fieldType, bool isForceRefresh) override;
    void EnterStage(engine::ui::PointerEventData& eventData) override;
    void ClearStage() override;
    // A ticket held and the selected stage cleared before.
    bool CanClear() const override;

    // Selects the stage (at most the last one) and redraws what depends on it.
    void SetStage(int stage);
    Data::UIField<int> CurStage{0};

    Features::DynamicScroll<DungeonStageItem, UI_DungeonStage_Item>& Stages() { return stages_; }
    const std::vector<engine::Handle<UI_DungeonStageReward_Item>>& Rewards() const { return rewards_; }

private:
    int NextStage() const;
    void SetRewards(bool canClear);
    UI_DungeonStageReward_Item* RewardCell(std::size_t index);
    std::vector<DungeonStageItem>& StageList(Data::FieldType fieldType);

    Features::DynamicScroll<DungeonStageItem, UI_DungeonStage_Item> stages_;
    std::map<Data::FieldType, std::vector<DungeonStageItem>> stageData_;
    std::vector<engine::Handle<UI_DungeonStageReward_Item>> rewards_;
};

}  // namespace UIs
