/*
 * Queues input as it is reported and applies it in arrival order once per frame, in ProcessInput.
 * StartFrame first clears what lasted one frame, then each queued entry goes to the Apply overload
 * for its type. A pointer's event data lives in pointers_ across frames, so Press records the
 * targets that later Move and Release calls use. Keys and text go to the selected object alone.
 * Routing depends on RaycastAll, which reads the draw list from the top down.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

EventSystem* g_current = nullptr;

float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

}  // namespace

// Remembers the system that was current before, so the destructor can put it back.
EventSystem::EventSystem(Engine& engine) : previous_(g_current) {
    g_current = this;
    // The callback given to the engine captures this, so it also holds a weak pointer to a member.
    // Once this object is destroyed the pointer has expired and the callback does nothing.
    std::weak_ptr<bool> alive = alive_;
    engine.AddSystem(FramePhase::Input, [this, alive] {
        if (!alive.expired()) ProcessInput();
    });
}

EventSystem::~EventSystem() {
    if (g_current == this) g_current = previous_;
}

EventSystem* EventSystem::current() { return g_current; }

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    queue_.emplace_back(PointerInput{PointerAction::Down, pointerId, position});
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    queue_.emplace_back(PointerInput{PointerAction::Move, pointerId, position});
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    queue_.emplace_back(PointerInput{PointerAction::Up, pointerId, position});
}

void EventSystem::KeyDown(KeyCode key) { queue_.emplace_back(KeyInput{key, true}); }

void EventSystem::KeyUp(KeyCode key) { queue_.emplace_back(KeyInput{key, false}); }

void EventSystem::TextInput(std::string text) { queue_.emplace_back(std::move(text)); }

void EventSystem::StartFrame() {
    wentDown_.clear();
    wentUp_.clear();
    primaryDown_ = primaryUp_ = false;
    // An ended touch stays listed for the whole frame that saw it end and is dropped here, at the
    // start of the next one.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void EventSystem::ProcessInput() {
    StartFrame();
    // StartFrame has already run, so a frame without input still clears the down and up flags,
    // while the layout work is skipped.
    if (queue_.empty()) return;
    // Route against the layout as it will be drawn.
    Canvas::ForceUpdateCanvases();
    // The batch is moved out before dispatch, so a handler that reports new input adds to an empty
    // queue for the next call and does not disturb this loop.
    const std::vector<Queued> inputs = std::move(queue_);
    queue_.clear();
    for (const Queued& input : inputs) std::visit([this](const auto& i) { Apply(i); }, input);
}

Touch* EventSystem::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void EventSystem::Apply(const PointerInput& input) {
    // Creates the entry on the pointer's first event. It stays after release, and std::map keeps
    // this reference valid if other entries are added.
    Pointer& pointer = pointers_[input.pointerId];
    pointer.data.pointerId = input.pointerId;
    const bool isTouch = input.pointerId != kMousePointer;
    switch (input.action) {
        case PointerAction::Down:
            // A second press without a release between is ignored, so the targets of the running
            // press are not overwritten.
            if (pointer.down) return;
            Press(pointer, input.position);
            primaryDown_ = true;
            if (isTouch) touches_.push_back({input.pointerId, input.position, {}, TouchPhase::Began});
            break;
        case PointerAction::Move:
            // A touch has no position to follow until it is down, whereas the mouse is tracked
            // with no button held.
            if (isTouch && !pointer.down) return;
            if (isTouch) {
                if (Touch* t = FindTouch(input.pointerId)) {
                    // Several moves in one frame add up: x going 10, 13, 18 leaves a delta of 8.
                    t->deltaPosition = t->deltaPosition + (input.position - t->position);
                    t->position = input.position;
                    // Began outlasts moves in the same frame, so polling code still sees the touch
                    // start.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
            }
            Move(pointer, input.position);
            break;
        case PointerAction::Up:
            if (!pointer.down) return;
            Release(pointer, input.position);
            primaryUp_ = true;
            if (isTouch) {
                if (Touch* t = FindTouch(input.pointerId)) {
                    t->position = input.position;
                    t->phase = TouchPhase::Ended;
                }
            }
            break;
    }
}

void EventSystem::Apply(const KeyInput& input) {
    if (input.down) {
        // A repeated KeyDown for a held key is not inserted again, so it does not count as going
        // down, but the selected object still receives OnKeyDown each time. A key pressed and
        // released within one frame ends up in both wentDown_ and wentUp_.
        if (held_.insert(input.key).second) wentDown_.insert(input.key);
        if (GameObject* target = selected_.Get()) {
            ExecuteEvents::Execute<ISelectedHandler>(target, [&](ISelectedHandler& h) { h.OnKeyDown(input.key); });
        }
    } else if (held_.erase(input.key) != 0) {
        wentUp_.insert(input.key);
    }
}

void EventSystem::Apply(const std::string& text) {
    if (GameObject* target = selected_.Get()) {
        ExecuteEvents::Execute<ISelectedHandler>(target, [&](ISelectedHandler& h) { h.OnTextInput(text); });
    }
}

void EventSystem::Press(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    const int id = data.pointerId;
    // Starts each press from fresh data, keeping only the id, so no drag or click state carries
    // over from the last press.
    data = PointerEventData{};
    data.pointerId = id;
    data.position = data.pressPosition = position;
    data.eligibleForClick = true;
    // Set before any handler runs, so a handler can clear it to have the drag begin on the first
    // move.
    data.useDragThreshold = true;
    pointer.down = true;

    const RaycastResult hit = RaycastFirst(position);
    data.pointerCurrentRaycast = data.pointerPressRaycast = hit;
    data.pressEventCamera = data.enterEventCamera = hit.camera;
    GameObject* target = hit.gameObject.Get();

    // A press on anything but the selected object ends its selection.
    if (selected_ && ExecuteEvents::GetEventHandler<ISelectedHandler>(target) != selected_.Get()) {
        // Done before OnPointerDown below, so an object that selects itself there keeps the
        // selection. A press over nothing also gets here, because the handler search returns null.
        SetSelectedGameObject(nullptr);
    }
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that takes clicks but not presses still has to be remembered, or Release would
    // have nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    if (GameObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    if (!pointer.down) return;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // Distance is measured from the press point, not the last position, so slow movement adds up.
    // With the default threshold of 10, a press at (0, 0) moved to (6, 0) is no drag yet; at (6,
    // 8) the distance is 10 and it begins.
    if (!data.dragging && (!data.useDragThreshold || Distance(data.pressPosition, position) >= pixelDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // Stays false until the next press, so returning to the pressed object does not bring the
        // click back.
        data.eligibleForClick = false;
        // The pressed control lets go once a drag takes the pointer.
        if (data.pointerPress != data.pointerDrag) {
            // When one object is both pressed and dragged, this is skipped and it hears
            // OnPointerUp in Release instead.
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // The drag target is read again because the handlers above receive the data by reference and
    // may have changed it. The move that begins a drag also delivers its first OnDrag.
    if (data.dragging && data.pointerDrag) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    // A release at a new position counts as a move first, so it can still start a drag and so
    // cancel the click.
    if (position != data.position) Move(pointer, position);
    data.delta = {};
    data.pointerCurrentRaycast = RaycastFirst(position);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The nearest click handler under the release point must be the pressed object itself. The
    // order is up, then click, then end of drag.
    if (pressed && data.eligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) == pressed) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging && data.pointerDrag) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Clears the targets so later moves reach nobody, but keeps the position for PrimaryPosition
    // and IsPointerOverGameObject.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
    pointer.down = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    if (!World::HasCurrent()) return results;
    const DrawList list = DrawList::Build(World::Current());
    const auto& passes = list.passes();
    // Passes and their items are walked backwards, so what is drawn last comes first in the
    // results.
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        const ScreenMapping mapping{pass->camera};
        for (auto item = pass->items.rbegin(); item != pass->items.rend(); ++item) {
            if (!item->graphic || !item->raycastable) continue;
            // A negative index means the item is not clipped. Otherwise a point outside the clip
            // rect misses, even if it lies inside the graphic.
            if (item->clip >= 0) {
                const auto clip = list.ClipRect(*pass, item->clip);
                if (clip && !clip->Contains(screenPoint)) continue;
            }
            if (!item->graphic->Hits(screenPoint, mapping)) continue;
            results.push_back({&item->graphic->gameObject(), item->graphic, pass->camera});
        }
    }
    return results;
}

RaycastResult EventSystem::RaycastFirst(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && RaycastFirst(it->second.data.position).gameObject;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Replaced before OnDeselect is called, so the handler already sees the new selection, and one
    // it sets itself is not overwritten.
    selected_ = object;
    if (old) ExecuteEvents::Execute<ISelectedHandler>(old, [](ISelectedHandler& h) { h.OnDeselect(); });
}

bool EventSystem::PrimaryHeld() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& entry) { return entry.second.down; });
}

Vector2 EventSystem::PrimaryPosition() const {
    auto mouse = pointers_.find(kMousePointer);
    // Once the mouse has sent any event its last position wins over touches. Without one, the
    // oldest listed touch answers, or zero if there is none.
    if (mouse != pointers_.end()) return mouse->second.data.position;
    return touches_.empty() ? Vector2{} : touches_.front().position;
}

}  // namespace engine::ui
