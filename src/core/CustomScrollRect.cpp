/*
 * Decides at the start of a drag whether this view or its ancestors get it, and stores that in
 * routeToParent. OnDrag and OnEndDrag only follow the flag, so one side sees the whole drag from
 * begin to end.
 */
#include "core/CustomScrollRect.h"

#include <cmath>

namespace Features {

using engine::ui::IBeginDragHandler;
using engine::ui::IDragHandler;
using engine::ui::IEndDragHandler;
using engine::ui::IInitializePotentialDragHandler;
using engine::ui::PointerEventData;

// The direction is not known yet, so both the ancestors and this view prepare for the drag.
void CustomScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    DoForParents<IInitializePotentialDragHandler>(
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void CustomScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const float dx = std::abs(eventData.delta.x);
    const float dy = std::abs(eventData.delta.y);
    // In a view that scrolls only vertically, a delta of (8, 3) goes to the ancestors and (3, 8)
    // stays; equal parts stay too.
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent) {
        DoForParents<IBeginDragHandler>([&](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
    } else {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void CustomScrollRect::OnDrag(PointerEventData& eventData) {
    if (routeToParent) {
        DoForParents<IDragHandler>([&](IDragHandler& h) { h.OnDrag(eventData); });
    } else {
        ScrollRect::OnDrag(eventData);
    }
}

void CustomScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (routeToParent) {
        DoForParents<IEndDragHandler>([&](IEndDragHandler& h) { h.OnEndDrag(eventData); });
    } else {
        ScrollRect::OnEndDrag(eventData);
    }
}

}  // namespace Features
