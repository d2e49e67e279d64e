#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbRelic;
class DbUserRelic;
}  // namespace Data
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace UIBases {
class UI_EventHandler;
}

namespace UIs {

// One relic of the inventory's relic tab: its level and stat, the chance of the next level and
// the copies owned. Holding the level-up button tries once per repeat, one copy a try; at the
// top level the copies left can be sold for dia.
class UI_Relic_Item : public UIBases::UI_Base {
public:
    static constexpr int kMaxLevelText = 210039;
    static constexpr int kLevelText = 210041;
    static constexpr int kMaxCostText = 210047;
    static constexpr int kTopLevelText = 210239;
    static constexpr int kChanceText = 210386;
    static constexpr const char* kFailedEffect = "Particles/RelicFailedEffect";

    // Children read by path.
    static constexpr const char* kMaxLevel = "T_MaxLevel";
    static constexpr const char* kGrade = "T_Grade";
    static constexpr const char* kRelic = "IMG_Relic";
    static constexpr const char* kGradeFrame = "IMG_Grade";

    IDLE_BIND_ENUM(Texts, T_Stat, T_LevelName, T_Cost, T_SellCost, T_Probability)
    IDLE_BIND_ENUM(Images, B_LevelUp)
    IDLE_BIND_ENUM(GameObjects, B_LevelUp, B_Sell, Locked, IMG_LevelUpBadge, EffectPosition)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();
    // The top level of every relic.
    static int MaxLevel();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged();

    void SetInfo(const Data::DbRelic& row);
    bool IsMaxLevel() const;
    bool CanLevelUp() const;
    void LevelUp();
    void WhenRelicCountChanged();
    void WhenRelicLevelChanged();

    bool isLocked() const { return isLocked_; }

private:
    void CheckLocked();
    void SetFixedTexts();
    engine::ui::Text* Text(Texts member) const;
    void Show(GameObjects member, bool shown) const;

    std::unique_ptr<Utils::EventsManager> levelEventsManager_;
    std::unique_ptr<Utils::EventsManager> countEventsManager_;
    const Data::DbRelic* relicMeta_ = nullptr;
    Data::DbUserRelic* relic_ = nullptr;
    engine::Handle<UIBases::UI_EventHandler> longClickBtn_;
    bool isLocked_ = true;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
