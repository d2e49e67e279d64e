#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIBases {
class UI_EventHandler;
}

namespace UIs {

// The level tab's header: the hero's level, the experience towards the next one, the unspent level
// points, and the level-up button, which works once the experience is full (tap or hold).
class UI_Level : public UIBases::UI_Base {
public:
    // A highlight swept once over the experience bar after a level-up.
    static constexpr const char* kShine = "IMG_ExpFrame/IMG_Shine";
    static constexpr float kShineSeconds = 0.4f;
    static constexpr int kLevelPointText = 210042;

    IDLE_BIND_ENUM(Images, B_LevelUp)
    IDLE_BIND_ENUM(Texts, T_Level, T_ExpPercentage, T_LevelPoint)
    // IMG_Exp is scaled to the experience; EffectPosition is where the level-up particle plays.
    IDLE_BIND_ENUM(GameObjects, IMG_Badge, IMG_Exp100Icon, IMG_Exp, EffectPosition)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void WhenExpChanged();
    void WhenLevelPointChanged();
    void WhenBadgeChanged();
    void OnLevelUpButtonClicked();

private:
    void PlayShine();

    std::unique_ptr<Utils::EventsManager> expEventsManager_;
    std::unique_ptr<Utils::EventsManager> levelPointEventsManager_;
    std::unique_ptr<Utils::EventsManager> badgeEventsManager_;
    engine::Handle<UIBases::UI_EventHandler> longClickBtn_;
};

}  // namespace UIs
