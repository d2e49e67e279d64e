/*
 * Works out how far the list is pulled back once it leaves the view: the base class supplies the
 * horizontal part, and the vertical part is measured here from the list's position and height.
 */
#include "ui/world/chat/ChatDynamicScrollRect.h"

#include "engine/ui/RectTransform.h"

namespace UIs {

engine::Vector2 ChatDynamicScrollRect::InternalCalculateOffset(const engine::Rect& viewBounds, engine::Vector2 delta) {
    // The horizontal pull is the list's own.
    engine::Vector2 offset = DynamicScrollRect::InternalCalculateOffset(viewBounds, delta);
    // With a 1000-high list and a view from -200 to 200, y may rest between -600 and 0: at -650
    // top is 150 and the pull is 50.
    offset.y = 0;
    const engine::ui::RectTransform* list = content.Get();
    if (!needElasticReturn || !list || !vertical) return offset;
    const float y = list->anchoredPosition().y;
    const float top = y + list->size().y - viewBounds.max().y + delta.y;
    const float bottom = y - viewBounds.max().y + delta.y;
    if (top < viewBounds.max().y) {
        offset.y = viewBounds.max().y - top;
    } else if (bottom > viewBounds.min().y) {
        offset.y = viewBounds.min().y - bottom;
    }
    return offset;
}

}  // namespace UIs
