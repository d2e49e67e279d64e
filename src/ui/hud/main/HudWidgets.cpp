/*
 * Small helpers for HUD controls: they bind touches, log toasts, switch a control between its
 * locked and unlocked look, and light badge images from a condition.
 */
#include "ui/hud/main/HudWidgets.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "rules/LevelController.h"

namespace UIs {

void OnClick(engine::GameObject* go, std::function<void()> action, Utils::UIEffectType effect, bool needSound) {
    if (!go) return;
    // The action moves into the handler and runs on later touches, so whatever it captures must
    // live as long as the binding.
    Utils::Extension::BindEvent(
        go, Functions::TrueCondition, [action = std::move(action)](engine::ui::PointerEventData&) { action(); }, effect,
        needSound);
}

void ShowToast(int textId) { engine::Log::Info("Toast ", textId); }

void ShowToast(const std::string& text) { engine::Log::Info("Toast ", text); }

// The two objects are shown in opposition and either may be null. whenUnlocked runs inside this
// call when the lock is open and must not be empty then; on a closed lock it is not run.
void LockControl(engine::GameObject&, Data::LockType lock, engine::ui::Image*, engine::GameObject* lockObj,
                 engine::GameObject* unlockObj, std::function<void()> whenUnlocked) {
    const bool locked = Controller::LevelController::I().CheckIsLocked(lock);
    if (lockObj) lockObj->SetActive(locked);
    if (unlockObj) unlockObj->SetActive(!locked);
    if (!locked) whenUnlocked();
}

void SetBadge(engine::GameObject& badge, std::vector<Utils::WatchedField>, std::function<bool()> isOn) {
    // Switches the image and not the object, which stays active; without an image isOn is not even
    // asked.
    if (auto* image = badge.GetComponent<engine::ui::Image>()) image->SetEnabled(isOn());
}

void SetBadge(engine::GameObject& badge, std::vector<Utils::WatchedField> updated, std::function<bool()> isOn,
              Data::LockType) {
    SetBadge(badge, std::move(updated), std::move(isOn));
}

void SetControllerBadge(engine::GameObject& badge, std::vector<Utils::WatchedController>, std::function<bool()> isOn) {
    if (auto* image = badge.GetComponent<engine::ui::Image>()) image->SetEnabled(isOn());
}

}  // namespace UIs
