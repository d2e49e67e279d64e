#pragma once

#include <cstddef>

#include "core/CheckerList.h"
#include "core/IDayDiffChecker.h"
#include "engine/Component.h"
#include "platform/time/DateTime.h"

namespace Managers::Base {

// Holds everything with daily, weekly or monthly resets and runs it when a save reports the
// calendar days since the last server update; nothing runs at midnight by itself.
class DayDiffManager : public engine::Component {
public:
    // Registers it once, however often it is added.
    void Add(Utils::IDayDiffChecker* check);
    void Remove(Utils::IDayDiffChecker* check);
    std::size_t Count() const { return checks_.Count(); }

    // Called by the local save and the server write before they store anything; runs every
    // checker in order, also with a day count of 0.
    void HandleDayDiff(platform::DateTime now, int dayDiff);

    // Registers the quest rules, the user rows with resets and the drop event, in that order.
    void Awake() override;

private:
    CheckerList<Utils::IDayDiffChecker> checks_;
};

}  // namespace Managers::Base
