/*
 * Scrolls a content rect inside a view by dragging, with coasting and a pull back to the edges.
 * Drag handlers move the content directly, while LateUpdate handles the motion after release,
 * samples the drag speed for it and raises onValueChanged. Both rely on UpdateBounds, which
 * expresses view and content in the view's local space, and on CalculateOffset, which tells how
 * far the content must shift to cover the view again. The bounds are cached, so they must be
 * refreshed after the content moves and before an offset is asked for.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Moves current towards target like a critically damped spring and carries the speed between calls
// in velocity, so the caller must keep one velocity per value.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance, and thereby the speed; an infinite maxSpeed leaves it unlimited.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot.
    if ((originalTarget - current > 0.f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.f;
    }
    return output;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    // Resistance grows with the distance: in a view of 100, pulling 100 too far yields about 35.5,
    // and further pulling only approaches the view's size. The sign of the pull is put back below.
    const float k = 1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f);
    return k * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(gameObject());
}

// Makes the next LateUpdate bring the layout up to date before it measures the content.
void ScrollRect::OnEnable() { hasRebuiltLayout_ = false; }

void ScrollRect::OnDisable() {
    // Forgets the drag and the speed, so that enabling the object again neither resumes a drag nor
    // coasts on.
    dragging_ = false;
    velocity_ = {};
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                    eventData.pressEventCamera, local);
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = viewRect();
    view.SyncChain();
    viewBounds_ = view.rect();
    RectTransform* c = content.Get();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    c->SyncChain();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : c->GetLocalCorners()) {
        // The corners pass through world space into the view's space, so content that is scaled or
        // rotated gets the box that encloses it.
        const Vector3 inView = view.transform().InverseTransformPoint(c->transform().TransformPoint(corner));
        lo = {std::min(lo.x, inView.x), std::min(lo.y, inView.y)};
        hi = {std::max(hi.x, inView.x), std::max(hi.y, inView.y)};
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = hi - lo;
    Vector2 center = (lo + hi) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (At(excess, axis) > 0) {
            // Keeps the content's pivot edge fixed while the box grows. Content of 200 in a view
            // of 300 with pivot 0 has an excess of 100; the centre moves by +50 and the low edge
            // stays where it was.
            At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = axis == 0 ? viewBounds_.width : viewBounds_.height;
        }
    }
    contentBounds_ = Rect::MinMax(center - size * 0.5f, center + size * 0.5f);
}

// Returns the correction needed once the content has moved by delta, or zero on an axis that is
// covered or does not scroll. If the view starts at 0 and the content would start at 20, the
// offset is -20. The small tolerances keep rounding errors from counting as gaps.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min() + delta;
    Vector2 max = contentBounds_.max() + delta;
    if (horizontal) {
        const float maxOffset = viewBounds_.xMax() - max.x;
        const float minOffset = viewBounds_.x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float maxOffset = viewBounds_.yMax() - max.y;
        const float minOffset = viewBounds_.y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // An axis that does not scroll keeps its current position, whatever the caller worked out for
    // it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Pressing on moving content stops it, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {};
    LocalCursor(eventData, pointerStartLocalCursor_);
    // OnDrag measures from this start and not from the previous event, so rubber-band reductions
    // do not add up from one event to the next.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 cursor;
    if (!LocalCursor(eventData, cursor)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    // The bounds reflect the content's present position, so the offset is asked for the move from
    // there to the wanted one.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // The line above has put the content back at the edge; this returns part of the overshoot.
        // Dragged 50 too far in a view of 100, the content shows about 21.6 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // The first pass after enabling needs laid-out sizes. The check avoids starting a layout
    // update from within one.
    if (!hasRebuiltLayout_ && !CanvasUpdate::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
    hasRebuiltLayout_ = true;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // The drag speed below divides by dt, so a frame without elapsed time changes no motion.
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 position = c->anchoredPosition();
            const Vector2 start = position;
            for (int axis = 0; axis < 2; ++axis) {
                float& v = At(velocity_, axis);
                // The axes are independent: one may spring back to its edge while the other still
                // coasts.
                if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                    const float from = At(start, axis);
                    At(position, axis) = SmoothDamp(from, from + At(offset, axis), v, elasticity,
                                                    std::numeric_limits<float>::infinity(), dt);
                    if (std::abs(v) < 1) v = 0;
                } else if (inertia) {
                    // The rate is the share of speed left after one second, whatever the frame
                    // rate: 0.25 leaves half after half a second. Speeds below 1 are then cut to
                    // 0, since the decay alone would only creep towards it.
                    v *= std::pow(decelerationRate, dt);
                    if (std::abs(v) < 1) v = 0;
                    At(position, axis) += v * dt;
                } else {
                    v = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Clamped content is corrected before it is moved, so a coasting step does not
                // carry it past the edge.
                offset = CalculateOffset(position - c->anchoredPosition());
                position = position + offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            const Vector2 moved = (c->anchoredPosition() - prevPosition_) * (1.f / dt);
            // Blends towards the latest speed to smooth out uneven pointer steps. A frame of 0.02
            // seconds takes over 20 percent, and one of 0.1 or longer takes it all.
            velocity_ = velocity_ + (moved - velocity_) * std::min(1.f, dt * 10);
        }
    }
    // Also true when only a size changed, so listeners hear of content that grew without moving.
    // The values are recorded after the event, including a position that a handler has set.
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || c->anchoredPosition() != prevPosition_) {
        onValueChanged.Invoke(c->anchoredPosition());
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

}  // namespace engine::ui
