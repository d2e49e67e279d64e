/*
 * Turns pointer events on the layer into a steering vector. A press enters through StartUse and a
 * drag through OnDrag; both lead to Using, which measures the pointer from the ring's centre,
 * limits the length, moves the knob and raises JoystickAction. isStart_ is set when steering
 * begins, so later drags do not raise JoystickStartAction again, and EndUse clears it.
 */
#include "ui/hud/widgets/UI_Joystick.h"

#include "core/Functions.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace UIs {
namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

engine::Vector2 Scaled(engine::Vector2 a, engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

engine::ScreenDecl UI_Joystick::Declaration() {
    using engine::Child;
    using engine::GameObject;
    return {.className = "UI_Joystick",
            .templatePath = std::string("Prefabs/UI/Scene/") + kTemplateName,
            .children = {Child<GameObject>(kBackground), Child<GameObject>(kHandle)}};
}

bool UI_Joystick::Init() {
    if (!UI_Scene::Init()) return false;
    engine::GameObject* background = gameObject().FindChild(kBackground);
    engine::GameObject* handle = gameObject().FindChild(kHandle);
    if (background) background_ = &engine::ui::RectTransform::Of(*background);
    if (handle) handle_ = &engine::ui::RectTransform::Of(*handle);
    baseRect_ = &engine::ui::RectTransform::Of(gameObject());
    canvas_ = gameObject().GetComponent<engine::ui::Canvas>();
    // Offset takes the ring's position as its centre, which holds only with the pivot in the
    // middle.
    if (background_) background_->SetPivot(kCentre);
    if (handle_) {
        // With anchors and pivot centred, anchored position (0, 0) is the ring's centre and
        // PlaceHandle can write its offset directly.
        handle_->SetAnchors(kCentre, kCentre);
        handle_->SetPivot(kCentre);
        handle_->SetAnchoredPosition({0, 0});
    }
    BindEvent(
        &gameObject(), Functions::TrueCondition, [this](engine::ui::PointerEventData& data) { StartUse(data); },
        Utils::UIEffectType::None, Utils::UIEvent::Down);
    BindEvent(
        &gameObject(), Functions::TrueCondition, [this](engine::ui::PointerEventData& data) { EndUse(data); },
        Utils::UIEffectType::None, Utils::UIEvent::Up);
    return true;
}

engine::ui::RectTransform* UI_Joystick::Background() const { return background_.Get(); }

engine::Vector2 UI_Joystick::Offset(engine::Vector2 screenPoint) const {
    if (!background_) return {};
    const engine::Camera* camera = canvas_ ? canvas_->ScreenCamera() : nullptr;
    // The scale factor is read at each use: the canvas scaler may change it with the screen.
    const float scale = canvas_ ? canvas_->scaleFactor() : 1.f;
    // The comparison is made in screen pixels, hence the canvas scale in the half size. A ring 200
    // wide at scale 2 has a half of 200 pixels, so a pointer 100 pixels right of the centre gives
    // x = 0.5.
    const engine::Vector3 world = background_->transform().position();
    const engine::Vector2 centre = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, world);
    const engine::Vector2 half = background_->size() * (0.5f * scale);
    // A ring without size would divide by zero; the pointer counts as centred instead.
    if (half.x <= 0 || half.y <= 0) return {};
    const engine::Vector2 diff = screenPoint - centre;
    return {diff.x / half.x, diff.y / half.y};
}

void UI_Joystick::BeginSteering() {
    isStart_ = true;
    JoystickStartAction.Raise();
}

void UI_Joystick::StartUse(engine::ui::PointerEventData& eventData) {
    // With the default 0.5, a press at 0.7 steers at once, while one at 0.3 leaves isStart_ false
    // until a drag.
    if (Offset(eventData.position).Magnitude() < deadZone) return;
    BeginSteering();
    Using(eventData);
}

void UI_Joystick::OnDrag(engine::ui::PointerEventData& eventData) { Using(eventData); }

void UI_Joystick::Using(const engine::ui::PointerEventData& eventData) {
    input_ = Offset(eventData.position);
    if (!isStart_) {
        // Tested only before steering begins; afterwards a pointer back on the centre still raises
        // its near-zero direction.
        if (input_.SqrMagnitude() < kZeroSqrLength) return;
        BeginSteering();
    }
    // Shortens but does not stretch: (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, 0.4)
    // stays as it is.
    if (const float length = input_.Magnitude(); length > 1) input_ = input_ * (1 / length);
    PlaceHandle(input_);
    JoystickAction.Raise(input_.y, input_.x);
}

void UI_Joystick::PlaceHandle(engine::Vector2 input) {
    if (!handle_ || !background_) return;
    // Anchored positions are in canvas units, so the scale factor used in Offset is left out here.
    const engine::Vector2 half = background_->size() * 0.5f;
    handle_->SetAnchoredPosition({half.x * input.x * handleRange, half.y * input.y * handleRange});
}

void UI_Joystick::EndUse(engine::ui::PointerEventData&) {
    isStart_ = false;
    // Cleared before the event, so a listener that reads Input() sees no direction.
    input_ = {};
    PlaceHandle(input_);
    JoystickEndAction.Raise();
}

engine::Vector2 UI_Joystick::ScreenPointToAnchoredPosition(engine::Vector2 screenPoint) const {
    if (!baseRect_ || !background_) return {};
    const engine::Camera* camera = canvas_ ? canvas_->ScreenCamera() : nullptr;
    engine::Vector2 local;
    if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*baseRect_, screenPoint, camera, local)) {
        return {};
    }
    const engine::Vector2 size = baseRect_->size();
    // Moves the origin from the layer's pivot to its lower left corner, then to the ring's anchor.
    // In a layer 1000 wide with pivot 0.5 and anchor 0, local x = 100 becomes 100 + 500 - 0 = 600.
    return local + Scaled(baseRect_->pivot(), size) - Scaled(size, background_->anchorMax());
}

}  // namespace UIs
