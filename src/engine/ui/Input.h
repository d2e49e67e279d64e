#pragma once

#include "engine/Math.h"

namespace engine::ui {

enum class KeyCode { Escape, Backspace, Return };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The input of the current frame, as the running event system saw it. Screen positions are
// pixels with y from the bottom. A touch also counts as mouse button 0, as on a phone.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
};

}  // namespace engine::ui
