#pragma once

#include "core/UI_Scene.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace UIs {

// A movement stick fixed in place: a press or drag on the layer turns into a direction, each
// axis in -1..1 and of length at most 1, raised to whoever steers by it (the hero).
class UI_Joystick : public UIBases::UI_Scene, public engine::ui::IDragHandler {
public:
    static constexpr const char* kTemplateName = "UI_Joystick";
    static constexpr const char* kBackground = "Background";
    static constexpr const char* kHandle = "Background/Handle";
    // Below this squared length the pointer is on the centre: no direction yet.
    static constexpr float kZeroSqrLength = 1e-10f;

    // The ring and its knob, read by path from the layer.
    static engine::ScreenDecl Declaration();

    // How far the knob travels, as a fraction of the ring's half size.
    float handleRange = 1;
    // A press nearer the centre than this, in half sizes, starts steering only with a drag.
    float deadZone = 0.5f;

    // Vertical first, horizontal second, on every move while steering.
    engine::Event<float, float> JoystickAction;
    // On every release, also after a press that never steered.
    engine::Event<> JoystickEndAction;
    engine::Event<> JoystickStartAction;

    bool NeedRaycast() override { return true; }
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    bool Init() override;
    virtual void StartUse(engine::ui::PointerEventData& eventData);
    virtual void EndUse(engine::ui::PointerEventData& eventData);

    engine::Vector2 Input() const { return input_; }

protected:
    void Using(const engine::ui::PointerEventData& eventData);
    // The layer-local position that puts the ring's centre under the screen point; (0, 0) when
    // the point misses the layer's plane.
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPoint) const;
    engine::ui::RectTransform* Background() const;

private:
    // The pointer's offset from the ring's centre in half ring sizes: 1 lies on the rim.
    engine::Vector2 Offset(engine::Vector2 screenPoint) const;
    void PlaceHandle(engine::Vector2 input);
    // Steering begins for this press.
    void BeginSteering();

    engine::Handle<engine::ui::RectTransform> background_;
    engine::Handle<engine::ui::RectTransform> handle_;
    engine::Handle<engine::ui::RectTransform> baseRect_;
    engine::Handle<engine::ui::Canvas> canvas_;
    engine::Vector2 input_;
    bool isStart_ = false;
};

}  // namespace UIs
