/*
 * Answers polling calls from the frame state of the current event system. Without one, each call
 * returns false, zero or an empty value.
 */
#include "engine/ui/Input.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

bool Input::GetKey(KeyCode key) {
    const EventSystem* events = EventSystem::current();
    return events && events->KeyHeld(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const EventSystem* events = EventSystem::current();
    // The answer holds until the next ProcessInput, so repeated calls before then agree.
    return events && events->KeyWentDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const EventSystem* events = EventSystem::current();
    return events && events->KeyWentUp(key);
}

bool Input::GetMouseButton(int button) {
    const EventSystem* events = EventSystem::current();
    // Button 0 stands for any pointer that is down, touches included; other button numbers always
    // give false.
    return button == 0 && events && events->PrimaryHeld();
}

bool Input::GetMouseButtonDown(int button) {
    const EventSystem* events = EventSystem::current();
    return button == 0 && events && events->PrimaryWentDown();
}

bool Input::GetMouseButtonUp(int button) {
    const EventSystem* events = EventSystem::current();
    return button == 0 && events && events->PrimaryWentUp();
}

Vector2 Input::mousePosition() {
    const EventSystem* events = EventSystem::current();
    return events ? events->PrimaryPosition() : Vector2{};
}

int Input::touchCount() {
    const EventSystem* events = EventSystem::current();
    return events ? static_cast<int>(events->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const EventSystem* events = EventSystem::current();
    // An index outside the list gives a default Touch, so a stale index is harmless after touches
    // have been dropped.
    if (!events || index < 0 || index >= touchCount()) return {};
    return events->touches()[static_cast<std::size_t>(index)];
}

}  // namespace engine::ui
