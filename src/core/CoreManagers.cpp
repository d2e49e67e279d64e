/*
 * Creates the core's managers in two ways: input, UI and time are separate objects whose ownership
 * goes to the caller, while updates, background and day change are components of the managers
 * object passed in. A component already there is returned again, so a repeated call adds no second
 * one.
 */
#include "core/CoreManagers.h"

#include "core/BackgroundManager.h"
#include "core/DayDiffManager.h"
#include "core/Define.h"
#include "core/InputManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"

namespace Managers::Base {

OwnedManager<InputManager> CoreManagers::MakeInput() { return MakeOwnedManager<InputManager>(); }
OwnedManager<UIManager> CoreManagers::MakeUI() { return MakeOwnedManager<UIManager>(); }
OwnedManager<TimeManager> CoreManagers::MakeTime() { return MakeOwnedManager<TimeManager>(); }

UpdateManager* CoreManagers::AddUpdates(engine::GameObject& managers) {
    return managers.GetOrAddComponent<UpdateManager>();
}
BackgroundManager* CoreManagers::AddBackground(engine::GameObject& managers) {
    return managers.GetOrAddComponent<BackgroundManager>();
}
DayDiffManager* CoreManagers::AddDayDiff(engine::GameObject& managers) {
    return managers.GetOrAddComponent<DayDiffManager>();
}

void CoreManagers::UpdateInput(InputManager& input) { input.OnUpdate(); }

// Set loads a material through the resource manager, which therefore has to be available first.
void CoreManagers::SetDefine() { Define::Set(); }

}  // namespace Managers::Base
