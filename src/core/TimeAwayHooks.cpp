#include "core/TimeAwayHooks.h"

#include "core/BackgroundManager.h"
#include "core/DayDiffManager.h"
#include "core/ManagerHooks.h"
#include "engine/GameObject.h"

namespace Managers::Base {

TimeAwayHooks& TimeAwayHook() {
    static TimeAwayHooks hooks;
    return hooks;
}

void PlugTimeAwayManagers(ManagerHooks& hooks) {
    hooks.background = [](engine::GameObject& managers) { return managers.GetOrAddComponent<BackgroundManager>(); };
    hooks.dayDiff = [](engine::GameObject& managers) { return managers.GetOrAddComponent<DayDiffManager>(); };
}

}  // namespace Managers::Base
