#pragma once

#include "core/UI_Scene.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/bigint/BigInteger.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Text;
}

namespace UIs {

// The combat-power toast: the new power and its rise with a firework, above every popup; touches
// pass through. A single overlay that plays its show each time it is shown and releases itself
// at its end.
class UI_PowerToast : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Texts, T_Power, T_AddPower)
    IDLE_BIND_ENUM(Particles, FireworkBlue)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>>;

    static constexpr int kSortingOrder = 205;
    static constexpr const char* kStartState = "Start";

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return false; }

    void Set(const platform::BigInteger& power, const platform::BigInteger& diff);
    // Releases the overlay; the end of the show calls it.
    void WhenAnimationDone();
};

}  // namespace UIs
