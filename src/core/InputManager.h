#pragma once

#include "engine/ui/UiEvent.h"

namespace Utils {

enum class MouseEvent { Press = 0, PointerDown = 1, PointerUp = 2, Click = 3 };

}  // namespace Utils

namespace Managers::Base {

// Once per frame: the back key closes the top popup or opens the quit confirmation, and touches
// of the screen outside the UI go to the screen-touch hook.
class InputManager {
public:
    // A release this soon after the press is also a click.
    static constexpr float kClickSeconds = 0.2f;

    engine::ui::Event<Utils::MouseEvent> MouseAction;
    // While true the back key does nothing (the story popup, an automatic ability change).
    bool blockBackKey = false;

    void OnUpdate();
    void Clear() { MouseAction.RemoveAllListeners(); }

private:
    void CheckBackKey();
    void CheckScreenTouch();

    bool pressed_ = false;
    float pressedTime_ = 0;
};

}  // namespace Managers::Base
