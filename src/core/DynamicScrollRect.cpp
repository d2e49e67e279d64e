/*
 * Moves a list's content by drag, inertia and elastic pull. In elastic mode a drag records its
 * start position, OnDrag places the content relative to it, and LateUpdate pulls or glides it once
 * the drag ends; in other modes the base class does the moving. Both paths measure overshoot
 * through CalculateOffset, which reports none until needElasticReturn is set.
 */
#include "core/DynamicScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace Features {
namespace {

using engine::Vector2;
using engine::ui::InputButton;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void DynamicScrollRect::Awake() {
    ScrollRect::Awake();
    if (!viewport) {
        if (engine::GameObject* view = gameObject().FindChild("Viewport")) viewport = &RectTransform::Of(*view);
    }
    // Runs after the viewport lookup because the content is searched for beneath the viewport.
    if (!content && viewport) {
        if (engine::GameObject* list = viewport->gameObject().FindChild("Content")) content = &RectTransform::Of(*list);
    }
}

void DynamicScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // Listeners run before the start position is read, so a content move they make is already
    // included in it.
    onBeginDrag.Invoke(&eventData);
    if (Elastic()) {
        dragging = true;
        if (eventData.button != InputButton::Left || !isActiveAndEnabled()) return;
        UpdateBounds();
        pointerStartLocalCursor = {};
        LocalCursor(eventData, pointerStartLocalCursor);
        if (content) contentStartPosition_ = content->anchoredPosition();
    }
    ScrollRect::OnBeginDrag(eventData);
}

void DynamicScrollRect::OnDrag(PointerEventData& eventData) {
    if (!Elastic()) {
        ScrollRect::OnDrag(eventData);
        return;
    }
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 cursor;
    if (!LocalCursor(eventData, cursor)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor);
    // Tests the position the drag asks for, not the current one. Adding the offset puts the
    // content exactly on the limit; the rubber delta then lets it past by a damped amount.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    if (needElasticReturn) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void DynamicScrollRect::OnEndDrag(PointerEventData& eventData) {
    dragging = false;
    isWaitingToStop = true;
    ScrollRect::OnEndDrag(eventData);
    onEndDrag.Invoke(&eventData);
}

void DynamicScrollRect::LateUpdate() {
    if (isWaitingToStop && velocity().Magnitude() < 0.01f) {
        // Cleared before the event, so the stop is reported once per drag.
        isWaitingToStop = false;
        onStopMoving.Invoke(nullptr);
    }
    if (!Elastic()) {
        ScrollRect::LateUpdate();
        return;
    }
    if (!content) return;
    if (!engine::ui::CanvasUpdate::IsRebuildingLayout()) engine::ui::Canvas::ForceUpdateCanvases();
    UpdateBounds();
    const Vector2 offset = CalculateOffset({});
    if (!dragging && (offset != Vector2{} || velocity_ != Vector2{})) MoveFreely(offset, engine::Time::unscaledDeltaTime());
    // The content has had its step: the base now only reports the move and follows a drag's speed.
    const Vector2 held = velocity_;
    // With the speed left in place, the base would apply inertia a second time in this frame.
    if (!dragging_) velocity_ = {};
    ScrollRect::LateUpdate();
    if (!dragging_) velocity_ = held;
}

void DynamicScrollRect::MoveFreely(Vector2 offset, float dt) {
    Vector2 position = content->anchoredPosition();
    const Vector2 held = velocity_;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity_, axis);
        if (At(offset, axis) != 0) {
            const float from = At(position, axis);
            At(position, axis) = engine::ui::SmoothDamp(from, from + At(offset, axis), speed, elasticity,
                                                        std::numeric_limits<float>::infinity(), dt);
            if (std::abs(speed) < 1) speed = 0;
        } else if (inertia) {
            const float start = axis == 0 ? held.x : held.y;
            // Moves by the speed before decay. The power of dt makes the slowdown independent of
            // frame rate: at speed 100, rate 0.25 and dt 0.5, the content moves 50 and the speed
            // drops to 50.
            At(position, axis) += start * dt;
            speed = std::abs(start) < 1 ? 0 : start * std::pow(decelerationRate, dt);
        } else {
            speed = 0;
        }
    }
    SetContentAnchoredPosition(position);
}

Vector2 DynamicScrollRect::CalculateOffset(Vector2 delta) { return InternalCalculateOffset(viewRect().rect(), delta); }

// The start limit is tested first and wins over the end. Take a view from -50 to 50, content 100
// wide and clampedPosition.x -300: at x = 30 the left edge is -20, giving offset -30, back to 0;
// at x = -320 the shifted right edge is 30, giving offset 20, back to -300.
Vector2 DynamicScrollRect::InternalCalculateOffset(const engine::Rect& viewBounds, Vector2 delta) {
    Vector2 offset;
    RectTransform* list = content.Get();
    if (!needElasticReturn || !list) return offset;
    const Vector2 at = list->anchoredPosition();
    const Vector2 half = list->size() * 0.5f;
    const Vector2 low = viewBounds.min();
    const Vector2 high = viewBounds.max();
    if (horizontal) {
        const float left = at.x - half.x + delta.x;
        const float right = at.x - clampedPosition.x + half.x + delta.x;
        if (left > low.x) {
            offset.x = low.x - left;
        } else if (right < high.x) {
            offset.x = high.x - right;
        }
    }
    // Signs are mirrored here, since the content moves up towards the end of the list.
    if (vertical) {
        const float top = at.y + half.y + delta.y;
        const float bottom = at.y - clampedPosition.y - half.y + delta.y;
        if (top < high.y) {
            offset.y = high.y - top;
        } else if (bottom > low.y) {
            offset.y = low.y - bottom;
        }
    }
    return offset;
}

}  // namespace Features
