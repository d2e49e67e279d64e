#include "core/ScreenHooks.h"

#include <memory>

#include "core/InputManager.h"
#include "core/ManagerHooks.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"

namespace Managers::Base {

ScreenHooks& ScreenHook() {
    static ScreenHooks hooks;
    return hooks;
}

void PlugScreenManagers(ManagerHooks& hooks) {
    hooks.input = [] { return std::make_shared<InputManager>(); };
    hooks.ui = [] { return std::make_shared<UIManager>(); };
    hooks.time = [] { return std::make_shared<TimeManager>(); };
    hooks.updates = [](engine::GameObject& managers) { return managers.GetOrAddComponent<UpdateManager>(); };
    hooks.updateInput = [](InputManager& input) { input.OnUpdate(); };
}

}  // namespace Managers::Base
