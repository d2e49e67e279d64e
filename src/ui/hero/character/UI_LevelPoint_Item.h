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
#include "rules/LevelPointController.h"

namespace Data {
class DbLevelPoint;
}
namespace UIBases {
class UI_EventHandler;
}

namespace UIs {

// One stat bought with level points: its level and value, the level-up button (tap or hold, by the
// chosen step) and the reset, which gives the stat's points back for dia.
class UI_LevelPoint_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kName = "T_Name";
    static constexpr const char* kMaxLevel = "T_MaxLevel";
    static constexpr const char* kLock = "Lock";

    IDLE_BIND_ENUM(Texts, T_Level, T_Stat)
    IDLE_BIND_ENUM(Images, B_LevelUp, B_Reset, IMG_Stat)
    // EffectPosition is where the level-up particle plays.
    IDLE_BIND_ENUM(GameObjects, IMG_Badge, EffectPosition)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged();

    void SetInfo(const Data::DbLevelPoint& row);
    // The chosen step can be paid with the unspent points.
    bool LevelUpCondition() const;
    void WhenLevelChanged();
    void WhenBadgeChanged();
    void OnLevelUpButtonClicked();
    void OnResetButtonClicked();

private:
    void WhenUnlocked();
    float StatAt(std::int32_t level) const;

    std::unique_ptr<Utils::EventsManager> pointEventsManager_;
    std::unique_ptr<Utils::EventsManager> badgeEventsManager_;
    Controller::LevelPointController::LevelPointLevel* levelPoint_ = nullptr;
    engine::Handle<UIBases::UI_EventHandler> longClickBtn_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
