/*
 * Sizes a list row through its rect, which is looked up on first use; width and height are read
 * from it at each call, not stored in the row.
 */
#include "core/DynamicScrollObject.h"

#include "engine/ui/RectTransform.h"

namespace Features {

engine::ui::RectTransform& DynamicScrollObjectBase::RectTransform() {
    // Nothing clears the cached pointer, so it relies on the rect living as long as the row.
    if (!rectTransform_) rectTransform_ = &engine::ui::RectTransform::Of(gameObject());
    return *rectTransform_;
}

float DynamicScrollObjectBase::CurrentHeight() { return RectTransform().size().y; }

void DynamicScrollObjectBase::SetCurrentHeight(float height) {
    RectTransform().SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
}

float DynamicScrollObjectBase::CurrentWidth() { return RectTransform().size().x; }

void DynamicScrollObjectBase::SetCurrentWidth(float width) {
    RectTransform().SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
}

void DynamicScrollObjectBase::SetPositionInViewport(engine::Vector2 position, engine::Vector2 distanceFromCenter) {
    PositionInViewport = position;
    DistanceFromCenter = distanceFromCenter;
}

}  // namespace Features
