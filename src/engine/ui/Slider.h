/*
 * Declares a slider whose stored value changes only through its setters and pointer handlers,
 * while its bounds, direction and rects are open fields read afresh at each use.
 */
#pragma once

#include "engine/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between two bounds shown by a fill and a handle; pressing or dragging along the
// slider sets it.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    Handle<RectTransform> fillRect;
    // Either rect may be unset. The parent of the handle, or of the fill when there is no handle,
    // is the track that pointer positions are measured on.
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Runs from 0 at minValue to 1 at maxValue whatever the direction, and is 0 when both bounds
    // are equal.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Clamp(float value) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& eventData);
    void Set(float value, bool notify);

    float value_ = 0;
};

}  // namespace engine::ui
