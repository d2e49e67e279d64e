#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/StatController.h"

namespace Data {
class DbGoldStat;
}
namespace UIBases {
class UI_EventHandler;
}

namespace UIs {

// One gold stat of the stat tab: its level, value and the gold the chosen step costs, with the
// level-up button (tap or hold). Covered until the stat's unlock condition holds.
class UI_Stat_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kName = "T_Name";
    static constexpr const char* kMaxLevel = "T_MaxLevel";
    static constexpr const char* kLock = "Lock";
    static constexpr const char* kIconPrefix = "Stat_icon_";

    IDLE_BIND_ENUM(Texts, T_Level, T_Stat, T_Cost, T_LevelUp)
    // EffectPosition is where the level-up particle plays.
    IDLE_BIND_ENUM(GameObjects, IMG_Badge, EffectPosition)
    IDLE_BIND_ENUM(Images, B_LevelUp, IMG_Stat)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged();

    void SetInfo(const Data::DbGoldStat& stat);
    // The chosen step can be bought now.
    bool Condition() const;
    void WhenLevelChanged();
    void WhenBadgeChanged();
    void OnLevelUpButtonClicked();

private:
    void WhenUnlocked();
    void SetLevelUpButtons(bool can);
    engine::ui::Text* TextAt(const char* name) const;

    const Data::DbGoldStat* meta_ = nullptr;
    std::unique_ptr<Utils::EventsManager> levelEventsManager_;
    std::unique_ptr<Utils::EventsManager> badgeEventsManager_;
    std::unique_ptr<Utils::EventsManager> goldEventManager_;
    Controller::StatController::StatLevel* stat_ = nullptr;
    engine::Handle<UIBases::UI_EventHandler> longClickBtn_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
