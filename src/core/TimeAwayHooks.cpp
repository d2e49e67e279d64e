#include "core/TimeAwayHooks.h"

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

}  // namespace Managers::Base
