#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Engine;
}

namespace engine::ui {

// Takes the platform's input (mouse, touches, keys, typed text), keeps the frame's input state
// and routes pointers to the UI in the engine's input phase, in the order the input came:
// - a raycast picks the topmost raycast-target graphic on canvases that carry a raycaster,
//   by draw order (camera depth, canvas sorting order, then hierarchy order);
// - the press goes to the nearest ancestor that handles presses (else the nearest click handler);
// - once the pointer moves past the drag threshold, begin-drag, drag and end-drag go to the
//   nearest drag handler, and the pressed object is released without a click;
// - the release goes to the pressed object; the click only when the release is over the same
//   click handler and no drag began.
class EventSystem {
public:
    static constexpr int kMousePointer = -1;

    // Installs its input phase on the engine and becomes the current event system.
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    // Input as the platform (or a test) reports it; handled in the next input phase.
    // Touches use ids from 0, the mouse kMousePointer.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void TextInput(std::string text);

    float pixelDragThreshold = 10;

    // Everything hit at the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Whether the pointer is over a UI target now.
    bool IsPointerOverGameObject(int pointerId = kMousePointer) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // The previous selection hears OnDeselect.
    void SetSelectedGameObject(GameObject* object);

    // The frame's input phase: applies and routes what came since the last one.
    void ProcessInput();

    // Frame state for Input.
    bool KeyHeld(KeyCode key) const { return held_.count(key) != 0; }
    bool KeyWentDown(KeyCode key) const { return wentDown_.count(key) != 0; }
    bool KeyWentUp(KeyCode key) const { return wentUp_.count(key) != 0; }
    bool PrimaryHeld() const;
    bool PrimaryWentDown() const { return primaryDown_; }
    bool PrimaryWentUp() const { return primaryUp_; }
    Vector2 PrimaryPosition() const;
    const std::vector<Touch>& touches() const { return touches_; }

private:
    enum class PointerAction { Down, Move, Up };
    struct PointerInput {
        PointerAction action;
        int pointerId;
        Vector2 position;
    };
    struct KeyInput {
        KeyCode key;
        bool down;
    };
    using Queued = std::variant<PointerInput, KeyInput, std::string>;

    struct Pointer {
        PointerEventData data;
        bool down = false;
    };

    void StartFrame();
    void Apply(const PointerInput& input);
    void Apply(const KeyInput& input);
    void Apply(const std::string& text);
    void Press(Pointer& pointer, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, Vector2 position);
    RaycastResult RaycastFirst(Vector2 screenPoint) const;
    Touch* FindTouch(int fingerId);

    std::vector<Queued> queue_;
    std::map<int, Pointer> pointers_;
    std::set<KeyCode> held_, wentDown_, wentUp_;
    std::vector<Touch> touches_;
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    Handle<GameObject> selected_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    EventSystem* previous_;
};

}  // namespace engine::ui
