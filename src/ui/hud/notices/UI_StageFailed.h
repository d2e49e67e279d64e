#pragma once

#include "core/DefineTypes.h"
#include "core/Seam.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/notices/ResultOverlay.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui

namespace UIs {

// The failure card of a lost run, with three shortcuts to the growth screens. It lies above the
// popups, except under the character popup's automatic reroll and for ladder and promotion runs.
class UI_StageFailed : public ResultOverlay {
public:
    // The shortcuts, named as the bottom-menu buttons they stand for.
    IDLE_BIND_ENUM(Buttons, B_Character, B_Summon, B_Inventory)

    // What the failure card asks of the screens around it.
    class INeighbours {
    public:
        virtual ~INeighbours() = default;
        // The character popup is open and rerolling abilities on its own.
        virtual bool IsChangingAbility() const = 0;
        // Opens the popup of that bottom-menu button as a touch on it would.
        virtual void OpenBottomPopup(Buttons button) = 0;
    };

    static Utils::Seam<INeighbours>& Neighbours();

    static constexpr int kLowOrder = 10;
    static constexpr int kHighOrder = 30;
    static constexpr int kTitleAbove = 2;

    IDLE_BIND_ENUM(Objects, IMG_Dimmed)
    IDLE_BIND_ENUM(Canvases, T_Title)
    IDLE_BIND_ENUM(Particles, SoulFrostDeath)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Buttons>,
                             UIBases::Binds<engine::ui::Canvas, Canvases>,
                             UIBases::Binds<engine::ParticleSystem, Particles>>;

    static engine::ScreenDecl Declaration();
    // The order for a failed run of that field.
    static int OrderFor(Data::FieldType field, bool changingAbility);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void OnEnable() override;

    // The field of the run that failed.
    void Set(Data::FieldType field);
    void OpenGuide(Buttons button);
    void PlayParticle(int index);
    void WhenAnimationDone();

    int Order() const { return order_; }

private:
    int order_ = kHighOrder;
};

}  // namespace UIs
