#pragma once

namespace Managers::Base {

// The play-minute tick: every 60 s of play, one step of the play-time quests and one try of
// the drop event.
class TimeManager {
public:
    static constexpr float kTickSeconds = 60;

    // Called once, by the field scene; each call starts one more tick that runs to the end.
    void StartTimeCheck();
};

}  // namespace Managers::Base
