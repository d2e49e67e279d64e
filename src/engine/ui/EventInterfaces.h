#pragma once

#include <string_view>

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

enum class KeyCode;

// Pointer events a component can take. The event system finds handlers by these interfaces,
// on the object under the pointer or the nearest ancestor that has one.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The selected object (an input field being edited) gets typed text and editing keys, and
// hears when another press takes the selection away.
struct ISelectedHandler {
    virtual ~ISelectedHandler() = default;
    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnKeyDown(KeyCode key) = 0;
    virtual void OnDeselect() = 0;
};

// Finding and calling handlers.
class ExecuteEvents {
public:
    // The object itself or the nearest ancestor with an active, enabled handler of kind H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start);

    // Calls every active, enabled handler of kind H on the object; false when it has none.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call);

    // Execute on the first object up from start that has a handler; returns it, or null.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& call);
};

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        for (H* handler : o->GetComponents<H>()) {
            if (dynamic_cast<Component*>(handler)->isActiveAndEnabled()) return o;
        }
    }
    return nullptr;
}

template <class H, class F>
bool ExecuteEvents::Execute(GameObject* target, F&& call) {
    if (!target || !target->IsAlive()) return false;
    bool handled = false;
    for (H* handler : target->GetComponents<H>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (!component->IsAlive() || !component->isActiveAndEnabled()) continue;
        call(*handler);
        handled = true;
    }
    return handled;
}

template <class H, class F>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace engine::ui
