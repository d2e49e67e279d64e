#pragma once

#include "core/ScreenHooks.h"

namespace Game {

// Each play minute: one play-time quest step and one drop-event try.
class MinutePlay final : public Managers::Base::IPlayMinute {
public:
    void DoPlayTimeQuest() override;
    void TryDropEvent() override;
};

// The badges' shop rules and the drop event's day change.
void WireSeason();
void UnwireSeason();
// Field start, after the controllers whose flags the badges read: the season pass, the wisdom
// summons' flag, then every red dot.
void InitSeasonControllers();

}  // namespace Game
