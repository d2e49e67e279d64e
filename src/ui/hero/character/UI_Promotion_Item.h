#pragma once

#include <array>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbCostume;
class DbPromotion;
}  // namespace Data
namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One promotion of the ladder: its name, scenario, bonuses, icon and costume. The next one is
// entered through its trial once the best stage allows; one held wears its costume and replays
// its story.
class UI_Promotion_Item : public UIBases::UI_Base {
public:
    static constexpr int kEquipText = 210053;
    static constexpr int kUnequipText = 210054;
    static constexpr int kEarlierFirstToast = 200009;
    static constexpr int kStageTooLowToast = 200010;
    static constexpr int kOnlyOnLadderToast = 200011;
    static constexpr const char* kBonusColor = "FFD53B";
    static constexpr const char* kWearSprite = "UI_YesButton_round";
    static constexpr const char* kTakeOffSprite = "UI_NoButton_round";
    static constexpr const char* kSkinPrefix = "Costume_";

    IDLE_BIND_ENUM(Texts, T_ScenarioName, T_Position, T_Attack, T_Hp, T_Equip)
    IDLE_BIND_ENUM(GameObjects, B_Equip, B_Enter, B_Replay)
    IDLE_BIND_ENUM(Images, B_Equip, B_Enter, IMG_PromotionIcon, IMG_Skin)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged();

    void SetInfo(const Data::DbPromotion& promotion);
    void EnterDungeon();
    void EquipCostume();
    void ShowReplay();
    // The promotion is held and comes with a costume to wear.
    bool EquipCondition() const;

    const Data::DbPromotion* Promotion() const { return promotion_; }

private:
    bool IsHeld() const;
    bool CanEnter() const;
    const Data::DbCostume* Costume() const;
    void WhenPromotionChanged();
    void WhenCostumeChanged();
    void ShowStory(Data::StoryType type) const;

    std::unique_ptr<Utils::EventsManager> promotionEventsManager_;
    std::unique_ptr<Utils::EventsManager> costumeEventsManager_;
    const Data::DbPromotion* promotion_ = nullptr;
    std::array<const engine::Sprite*, 2> btnSprites_{};
    engine::Subscription languageWatch_;
};

}  // namespace UIs
