#pragma once

#include <functional>

#include "data/Enums.h"
#include "engine/Routine.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace engine::ui {
class Text;
}
namespace Utils {
class IBackgroundChecker;
}

namespace UIs {

// The time left until a ground's next reset, and the countdown that shows it: the training
// ground resets weekly, the unlimited and raid grounds at every server midnight.
struct GroundReset {
    static constexpr int kResetText = 210367;

    // Until the training ground's weekly reset: on its weekday itself a full week.
    static platform::TimeSpan TrainingResetLeft(platform::DateTime now, int resetDay);
    // Until the next midnight of the server's calendar.
    static platform::TimeSpan UnlimitedResetLeft(platform::DateTime now);
    // From the server time; a daily ground also stamps the saved unlimited reset date once a
    // day has passed since it.
    static platform::TimeSpan Left(Data::FieldType ground);

    // Writes "Resets in ..." into the text every second of game time; past the reset, one second
    // later, it counts again from the server time. The text is looked up at every write.
    static engine::Routine Countdown(Data::FieldType ground, std::function<engine::ui::Text*()> text);
    // Tells the background manager, while the hub is there (the scene's objects are torn down
    // after it), to report returns from the background to the countdown's owner, or to stop.
    static void WatchBackground(Utils::IBackgroundChecker& owner, bool watch);
};

}  // namespace UIs
