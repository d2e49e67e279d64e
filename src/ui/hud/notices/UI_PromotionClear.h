#pragma once

#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/notices/ResultOverlay.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The overlay after a promotion success story: the rank just reached, its costume and its stat
// bonuses; its close starts the next run.
class UI_PromotionClear : public ResultOverlay {
public:
    static constexpr int kSortingOrder = 10;
    static constexpr int kPromotionText = 210269;
    static constexpr int kRewardText = 210270;
    static constexpr const char* kBonusColor = "FFF8AA";

    IDLE_BIND_ENUM(Objects, IMG_Dimmed)
    IDLE_BIND_ENUM(Texts, T_Promotion, T_Reward)
    IDLE_BIND_ENUM(Images, IMG_PromotionIcon)
    IDLE_BIND_ENUM(Particles, FeatherExplosion, MagicDust)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ParticleSystem, Particles>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    // Shows the player's current promotion.
    void Set();
    void PlayParticles();
    void WhenAnimationDone();
};

}  // namespace UIs
