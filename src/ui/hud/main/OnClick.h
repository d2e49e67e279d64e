#pragma once

#include <functional>

#include "core/UI_EventHandler.h"

namespace engine {
class GameObject;
}

namespace UIs {

// A touch of the control runs the action, then (with needSound) the click sound; a missing
// control binds nothing.
void OnClick(engine::GameObject* go, std::function<void()> action, Utils::UIEffectType effect, bool needSound = true);

}  // namespace UIs
