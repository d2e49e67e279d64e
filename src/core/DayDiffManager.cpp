#include "core/DayDiffManager.h"

#include "core/TimeAwayHooks.h"

namespace Managers::Base {

void DayDiffManager::Add(Utils::IDayDiffChecker* check) { checks_.Add(check); }

void DayDiffManager::Remove(Utils::IDayDiffChecker* check) { checks_.Remove(check); }

void DayDiffManager::HandleDayDiff(platform::DateTime now, int dayDiff) {
    checks_.ForEach([&](Utils::IDayDiffChecker& check) { check.HandleDayDiff(now, dayDiff); });
}

void DayDiffManager::Awake() {
    const DayDiffCheckerSlots& slots = TimeAwayHook().dayDiff;
    for (const DayDiffCheckerSlots::Slot* slot : {&slots.quest, &slots.wallet, &slots.attend, &slots.level,
                                                  &slots.seasonPass, &slots.eventAttend, &slots.dropEvent,
                                                  &slots.wisdom}) {
        if (*slot) Add((*slot)());
    }
}

}  // namespace Managers::Base
