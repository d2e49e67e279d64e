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
    hooks.input = [] { return MakeOwnedManager<InputManager>(); };
    hooks.ui = [] { return MakeOwnedManager<UIManager>(); };
    hooks.time = [] { return MakeOwnedManager<TimeManager>(); };
    hooks.updates = [](engine::GameObject& managers) { return managers.GetOrAddComponent<UpdateManager>(); };
    hooks.updateInput = [](InputManager& input) { input.OnUpdate(); };
}

}  // namespace Managers::Base
