#include "ui/world/settings/UI_AppUpdate.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "engine/GameObject.h"

namespace UIs {

void UI_AppUpdate::Set(std::function<void()> toDo) {
    engine::GameObject* yes = gameObject().FindChild(kYesButton);
    if (!yes) return;
    // A second prompt on the same object must not also run the first one's action.
    Utils::Extension::UnbindEvent(yes);
    Utils::Extension::BindEvent(
        yes, Functions::TrueCondition, [toDo = std::move(toDo)](auto&) { if (toDo) toDo(); },
        Utils::UIEffectType::None);
}

}  // namespace UIs
