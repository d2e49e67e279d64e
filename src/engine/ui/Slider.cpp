/*
 * Keeps one number within two bounds and mirrors it into the anchors of a fill and a handle. A
 * pointer position becomes a fraction of the track and then a value, and the setters and the
 * pointer path all end in Set, which clamps, stores, redraws and, if asked, notifies. Bounds and
 * direction are plain fields, so changing them shows only after the next changed value or
 * OnEnable.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool IsVertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool IsReversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

void SetAxis(Vector2& v, bool vertical, float value) { (vertical ? v.y : v.x) = value; }

}  // namespace

float Slider::Clamp(float value) const {
    // Sorting the bounds allows minValue above maxValue, a case std::clamp itself leaves
    // undefined.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // Compared after clamping, so dragging on past an end neither redraws nor notifies again.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    // Works for swapped bounds too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    const bool vertical = IsVertical(direction);
    const bool reversed = IsReversed(direction);
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->anchorMin(), max = fill->anchorMax();
        // Reversed, the fill grows from the far end: at n = 0.3 it spans 0.7 to 1 instead of 0 to
        // 0.3.
        SetAxis(min, vertical, reversed ? 1 - n : 0);
        SetAxis(max, vertical, reversed ? 1 : n);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->anchorMin(), max = handle->anchorMax();
        const float at = reversed ? 1 - n : n;
        SetAxis(min, vertical, at);
        // Equal anchors on this axis pin the handle to a point; the other axis keeps its own
        // anchors.
        SetAxis(max, vertical, at);
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    // The area the handle (or fill) moves in is its parent's rect.
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    RectTransform* area = moving ? moving->parentRect() : nullptr;
    if (!area) area = &RectTransform::Of(gameObject());
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.pressEventCamera, local);
    const Rect r = area->rect();
    const bool vertical = IsVertical(direction);
    const float length = vertical ? r.height : r.width;
    // An empty track has no fraction to compute, and dividing by its length would break the value.
    if (length <= 0) return;
    // Subtracting the rect's own edge matters because local coordinates need not start there: on a
    // track from -50 to 50, a local x of 0 gives 0.5.
    float n = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    n = std::clamp(n, 0.f, 1.f);
    SetNormalizedValue(IsReversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    FollowPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    FollowPointer(eventData);
}

}  // namespace engine::ui
