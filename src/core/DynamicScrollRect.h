#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace Features {

// Told the pointer data of a drag's start or end; the stop of the movement comes with none.
using DynamicScrollRectEvent = engine::ui::Event<engine::ui::PointerEventData*>;

// The scroll view under every recycling list. It reports the start and end of drags and the
// end of the movement. With the elastic movement set as its real movement, its own elastic
// pull works only while the list has switched it on (needElasticReturn), towards the start of
// the list and towards clampedPosition at its end; the view's own movement type is then
// unrestricted.
class DynamicScrollRect : public engine::ui::ScrollRect {
public:
    DynamicScrollRectEvent onEndDrag;
    DynamicScrollRectEvent onBeginDrag;
    DynamicScrollRectEvent onStopMoving;
    engine::ui::MovementType realMovementType = engine::ui::MovementType::Unrestricted;
    bool needElasticReturn = false;
    engine::Vector2 clampedPosition;
    bool dragging = false;
    bool isWaitingToStop = false;
    engine::Vector2 pointerStartLocalCursor;

    // Takes the child "Viewport" and its child "Content" where none are set.
    void Awake() override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;
    void LateUpdate() override;

    engine::Vector2 CalculateOffset(engine::Vector2 delta) override;
    // How far the content, moved by delta, lies before the start of the list or past
    // clampedPosition at its end; zero while needElasticReturn is clear.
    virtual engine::Vector2 InternalCalculateOffset(const engine::Rect& viewBounds, engine::Vector2 delta);

private:
    bool Elastic() const { return realMovementType == engine::ui::MovementType::Elastic; }
    // Elastic pull, else inertia, per axis, for a frame of dt seconds.
    void MoveFreely(engine::Vector2 offset, float dt);
};

}  // namespace Features
