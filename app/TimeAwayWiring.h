#pragma once

#include <vector>

#include "core/TimeAwayHooks.h"

namespace Game {

// The rows and rules that catch up on time away and day changes, in the managers' order.
class GameTimeAwayCheckers final : public Managers::Base::ITimeAwayCheckers {
public:
    std::vector<Utils::IBackgroundChecker*> BackgroundCheckers() const override;
    std::vector<Utils::IDayDiffChecker*> DayDiffCheckers() const override;
};

}  // namespace Game
