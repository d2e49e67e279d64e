#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// Unity's critically damped approach of current to target (smoothTime seconds to about reach it).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// A content rect moved inside a viewport by dragging, with elastic or clamped edges and inertia.
// Derived views replace the drag handlers, the after-frame step (LateUpdate) and CalculateOffset,
// and call the base versions where they keep its behaviour.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: its own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Told the content's anchored position whenever it, or either rect, changed in the frame.
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    RectTransform& viewRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // Elastic return, inertia and the value-changed event.
    void LateUpdate() override;

    // How far the content, moved by delta, lies past the view's edges (zero when unrestricted).
    virtual Vector2 CalculateOffset(Vector2 delta);
    // (1 - 1 / (|over| * 0.55 / viewSize + 1)) * viewSize, with the sign of over.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    // Moves the content along the axes it scrolls on.
    virtual void SetContentAnchoredPosition(Vector2 position);
    // The view's rect and the content's box in the view's local space.
    void UpdateBounds();
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

    Rect viewBounds_;
    Rect contentBounds_;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 velocity_;
    bool dragging_ = false;

private:
    void UpdatePrevData();

    Vector2 prevPosition_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    bool hasRebuiltLayout_ = false;
};

}  // namespace engine::ui
