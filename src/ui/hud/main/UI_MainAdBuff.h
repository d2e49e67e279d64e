#pragma once

#include <array>
#include <vector>

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbUserAdBuff;
}
namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace UIs {

// The advertisement-buff candle of the left column: lit while any of the three buffs runs, with
// one timer per running buff; a tap opens the advertisement-buff popup.
class UI_MainAdBuff : public UIBases::UI_Base {
public:
    static constexpr const char* kObjectName = "UI_AdBuff";
    static constexpr const char* kOffSprite = "Icon_ADbuff_Off";
    static constexpr const char* kLitSprite = "Icon_ADbuff_Gold";
    static constexpr const char* kGiftSprite = "UI_gift";
    static constexpr const char* kAdSprite = "Icon_ad";

    // The timers in the order of the buffs: gold, growth stones, hunter speed.
    IDLE_BIND_ENUM(GameObjects, IMG_AdIcon, GoldBuff, GrowthStoneBuff, HunterSpeedBuff)
    IDLE_BIND_ENUM(Particles, CandleLight2)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;

private:
    void WhenBuffChanged();

    std::array<Data::DbUserAdBuff*, 3> adBuff_{};
    std::array<const engine::Sprite*, 2> candleSprites_{};
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace UIs
