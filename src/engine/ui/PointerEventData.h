#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Graphic;

enum class InputButton { Left, Right, Middle };

// What the event system found under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Graphic* graphic = nullptr;
    const Camera* camera = nullptr;  // the camera that draws its canvas; null for screen pixels
};

// One pointer's state as the handlers see it. Screen positions are pixels with y from the bottom.
struct PointerEventData {
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    const Camera* pressEventCamera = nullptr;
    const Camera* enterEventCamera = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerPress;     // got the press, gets the release
    Handle<GameObject> rawPointerPress;  // what was under the pointer at the press
    Handle<GameObject> pointerDrag;      // gets the drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine::ui
