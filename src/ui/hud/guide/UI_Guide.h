#pragma once

#include <functional>
#include <map>

#include "core/UI_Scene.h"
#include "engine/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/RectTransform.h"

namespace UIs {

// Where the pointing hand sits from the target's pivot: straight above, or above and right.
enum class GuideHandPositionType { X0Y68 = 0, X78Y59 = 1 };

// The pointer overlay of a guide step: a frame around the control to touch next, a ring on its
// pivot and a pointing hand. It never takes touches; the player touches the control beneath.
// Each step derives from it and decides in Open and Next where the pointer goes; every step
// shares the template "UI/Scene/UI_Guide".
class UI_Guide : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(GameObjects, IMG_Indicator, IMG_Hand)
    IDLE_BIND_ENUM(Particles, P_Ring)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>>;

    static constexpr const char* kTemplateName = "UI_Guide";
    static constexpr float kPlaceDelay = 0.15f;
    static constexpr float kFramePadding = 20;
    // Above the popup that holds the target while popups are open, else above the HUD.
    static constexpr int kOrderOverPopups = 50;
    static constexpr int kOrderOverHud = 9;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return false; }

    // The step's first placement when the guide opens.
    virtual void Open() = 0;
    // A screen was shown, came back to the top, or changed what it shows.
    virtual void Next(UIBases::UI_Base* popup) = 0;

    void ActiveIndicator(bool isActive);
    // Hides the pointer, then places it over the target after a short delay, unless the overlay
    // or the target is gone by then. Without its own canvas the overlay moves in beside the
    // target, so that it draws above it and scrolls with it inside a list.
    void Set(engine::ui::RectTransform& indicate, bool needFlip, bool isCanvasEnabled, GuideHandPositionType pos);
    void Close();

protected:
    // Points at a control of the HUD, drawn above it with the hand straight up; none places nothing.
    void SetOnHud(engine::ui::RectTransform* control);
    // Runs the call after the placement delay, unless the overlay is gone by then.
    void AfterDelay(std::function<void()> call);

private:
    // The frame or the hand, none when the template lacks it.
    engine::ui::RectTransform* Part(GameObjects part) const;
    void Place(engine::ui::RectTransform& indicate, bool needFlip, bool isCanvasEnabled, GuideHandPositionType pos);

    const std::map<GuideHandPositionType, engine::Vector3> handPosition_ = {
        {GuideHandPositionType::X0Y68, {0, 68, 0}}, {GuideHandPositionType::X78Y59, {78, 59, 0}}};
};

}  // namespace UIs
