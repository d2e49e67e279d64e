#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_EventHandler.h"
#include "data/Enums.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace UIs {

// A touch of the control runs the action, then (with needSound) the click sound; a missing
// control binds nothing.
void OnClick(engine::GameObject* go, std::function<void()> action, Utils::UIEffectType effect, bool needSound = true);

// The shared widgets as the side columns use them.
void ShowToast(int textId);
void ShowToast(const std::string& text);
// Gates the control behind the lock; whenUnlocked binds its real action once the lock is open.
void LockControl(engine::GameObject& control, Data::LockType lock, engine::ui::Image* image,
                 engine::GameObject* lockObj, engine::GameObject* unlockObj, std::function<void()> whenUnlocked);
// A red dot over live-row fields, lit while isOn holds.
void SetBadge(engine::GameObject& badge, std::vector<Utils::WatchedField> updated, std::function<bool()> isOn);
void SetBadge(engine::GameObject& badge, std::vector<Utils::WatchedField> updated, std::function<bool()> isOn,
              Data::LockType lock);
// The same over controller-owned values.
void SetControllerBadge(engine::GameObject& badge, std::vector<Utils::WatchedController> updated,
                        std::function<bool()> isOn);

}  // namespace UIs
