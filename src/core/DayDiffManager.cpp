/*
 * Passes the time and day count it is given to a list of checkers that Awake fills. The list holds
 * plain pointers, so a checker must be removed before it is destroyed.
 */
#include "core/DayDiffManager.h"

#include "core/TimeAwayHooks.h"

namespace Managers::Base {

void DayDiffManager::Add(Utils::IDayDiffChecker* check) { checks_.Add(check); }

void DayDiffManager::Remove(Utils::IDayDiffChecker* check) { checks_.Remove(check); }

void DayDiffManager::HandleDayDiff(platform::DateTime now, int dayDiff) {
    checks_.ForEach([&](Utils::IDayDiffChecker& check) { check.HandleDayDiff(now, dayDiff); });
}

void DayDiffManager::Awake() {
    for (Utils::IDayDiffChecker* checker : TimeAwayCheckers().Call(&ITimeAwayCheckers::DayDiffCheckers)) Add(checker);
}

}  // namespace Managers::Base
