/*
 * Keeps one seam object per interface for the whole program and hands out references to it, so
 * every caller of an accessor, in whatever file, works with the same object and never a copy.
 */
#include "core/TimeAwayHooks.h"

namespace Managers::Base {

namespace {
Utils::Seam<ITimeAwayCheckers> g_timeAwayCheckers("Managers::Base::TimeAwayCheckers");
Utils::Seam<IBackendTimes> g_backendTimes("Managers::Base::BackendTimes");
Utils::Seam<IFieldRun> g_fieldRun("Managers::Base::FieldRun");
Utils::Seam<IAbsenceScreens> g_absenceScreens("Managers::Base::AbsenceScreens");
}  // namespace

Utils::Seam<ITimeAwayCheckers>& TimeAwayCheckers() { return g_timeAwayCheckers; }
Utils::Seam<IBackendTimes>& BackendTimes() { return g_backendTimes; }
Utils::Seam<IFieldRun>& FieldRun() { return g_fieldRun; }
Utils::Seam<IAbsenceScreens>& AbsenceScreens() { return g_absenceScreens; }

}  // namespace Managers::Base
