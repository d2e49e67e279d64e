/*
 * Polls the input once per frame, back key first, and turns the held state of mouse button 0 into
 * MouseAction events. pressed_ and pressedTime_ carry a press from one frame to the next.
 */
#include "core/InputManager.h"

#include "core/Manager.h"
#include "core/ScreenHooks.h"
#include "core/UIManager.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace Managers::Base {

void InputManager::OnUpdate() {
    CheckBackKey();
    CheckScreenTouch();
}

void InputManager::CheckBackKey() {
    if (blockBackKey || !engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) return;
    UIManager* ui = Manager::UI();
    // A popup that closes uses up the key; the quit popup is asked for when none did or there is
    // no UI manager.
    if (ui && ui->ClosePopupUI()) {
        UIManager::PlayCloseSound();
    } else {
        QuitPopup().Call(&IQuitPopup::Show);
    }
}

void InputManager::CheckScreenTouch() {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if ((events && events->IsPointerOverGameObject()) || MouseAction.listenerCount() == 0) return;
    const auto now = static_cast<float>(engine::Time::time());
    if (engine::ui::Input::GetMouseButton(0)) {
        if (!pressed_) {
            MouseAction.Invoke(Utils::MouseEvent::PointerDown);
            pressedTime_ = now;
        }
        MouseAction.Invoke(Utils::MouseEvent::Press);
        pressed_ = true;
    } else if (pressed_) {
        // Pressed at 3.00 and released at 3.15 sends Click, then PointerUp; released at 3.25 it
        // sends PointerUp alone.
        if (now - pressedTime_ < kClickSeconds) MouseAction.Invoke(Utils::MouseEvent::Click);
        MouseAction.Invoke(Utils::MouseEvent::PointerUp);
        pressed_ = false;
        pressedTime_ = 0;
    }
}

}  // namespace Managers::Base
