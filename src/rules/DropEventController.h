#pragma once

#include <cstdint>
#include <optional>

#include "core/IDayDiffChecker.h"
#include "core/Singleton.h"
#include "data/ControllerField.h"
#include "data/DbReward.h"

namespace Controller {

// The dated drop event: which event row is current, whether it still drops its coins and
// whether its shop is open, re-judged only on a day change, at user creation and at load. The
// coins come a few for every minute of play and for every whole minute away.
class DropEventController : public Utils::Singleton<DropEventController>, public Utils::IDayDiffChecker {
public:
    // A day count of 0 keeps the current event as it is.
    void HandleDayDiff(platform::DateTime now, int dayDiff) override;
    // The same, judged even on the day of the last save; used at load.
    void ForceHandleDayDiff(platform::DateTime now, int dayDiff);
    // One play minute's coins while the event drops; a reward-log line only on the stage ladder.
    void TryDrop();
    // The coins for the time away while the event drops (a line of 0 under a minute); none otherwise.
    std::optional<Data::DbRewardBig> TryGetOfflineReward(std::int64_t seconds) const;

    bool CanDrop() const { return canDrop_; }
    // Id of the current DbDropEvent row; 0 when none.
    std::int32_t CurEvent() const { return curEvent_; }

    // The event shop is open.
    Data::ControllerField<bool> CanUseShop{false};

private:
    bool canDrop_ = false;
    std::int32_t curEvent_ = 0;
};

}  // namespace Controller
