/*
 * Adapts an action without parameters to the pointer-event handler that BindEvent expects. A null
 * control returns before the action is moved.
 */
#include "ui/hud/main/OnClick.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "engine/GameObject.h"

namespace UIs {

void OnClick(engine::GameObject* go, std::function<void()> action, Utils::UIEffectType effect, bool needSound) {
    if (!go) return;
    Utils::Extension::BindEvent(
        go, Functions::TrueCondition, [action = std::move(action)](engine::ui::PointerEventData&) { action(); }, effect,
        needSound);
}

}  // namespace UIs
