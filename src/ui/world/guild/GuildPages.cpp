/*
 * Wraps a plain action as a button handler: the handler owns the action and drops the event's
 * argument.
 */
#include "ui/world/guild/GuildPages.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"

namespace UIs {

void BindPress(engine::GameObject* button, std::function<void()> action) {
    Utils::Extension::BindEvent(
        button, Functions::TrueCondition, [action = std::move(action)](auto&) { action(); },
        Utils::UIEffectType::Bounce, true);
}

}  // namespace UIs
