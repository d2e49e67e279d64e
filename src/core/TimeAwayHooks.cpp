#include "core/TimeAwayHooks.h"

#include "core/BackgroundManager.h"
#include "core/DayDiffManager.h"
#include "core/ManagerHooks.h"
#include "engine/GameObject.h"

namespace Managers::Base {

namespace {
Utils::Seam<IFieldRun> g_fieldRun("Managers::Base::FieldRun");
Utils::Seam<IAbsenceScreens> g_absenceScreens("Managers::Base::AbsenceScreens");
}  // namespace

Utils::Seam<IFieldRun>& FieldRun() { return g_fieldRun; }
Utils::Seam<IAbsenceScreens>& AbsenceScreens() { return g_absenceScreens; }

TimeAwayHooks& TimeAwayHook() {
    static TimeAwayHooks hooks;
    return hooks;
}

void PlugTimeAwayManagers(ManagerHooks& hooks) {
    hooks.background = [](engine::GameObject& managers) { return managers.GetOrAddComponent<BackgroundManager>(); };
    hooks.dayDiff = [](engine::GameObject& managers) { return managers.GetOrAddComponent<DayDiffManager>(); };
}

}  // namespace Managers::Base
