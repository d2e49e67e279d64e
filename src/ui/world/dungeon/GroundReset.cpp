/*
 * Computes the time to a ground's next reset from the server clock and runs the text countdown on
 * it. Left picks the weekly or daily rule, and Countdown asks it for a fresh value at the start of
 * each cycle. Between those reads the routine subtracts the seconds itself.
 */
#include "ui/world/dungeon/GroundReset.h"

#include <cmath>
#include <utility>

#include "core/BackgroundManager.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/DbPlay.h"
#include "engine/ui/Text.h"
#include "rules/DesignRow.h"
#include "userdata/UserInfo.h"

namespace UIs {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// Cuts off the ticks since the day began and keeps the kind, so 15:30 becomes 00:00 of the same
// day.
DateTime Midnight(DateTime now) { return DateTime(now.ticks() - now.ticks() % TimeSpan::kTicksPerDay, now.kind()); }

// Sunday 0 to Saturday 6; day 0 of the calendar was a Monday.
int DayOfWeek(DateTime now) { return static_cast<int>((now.ticks() / TimeSpan::kTicksPerDay + 1) % 7); }

}  // namespace

TimeSpan GroundReset::TrainingResetLeft(DateTime now, int resetDay) {
    // Adding 7 keeps the difference positive for weekdays 0 to 6. On a Wednesday (3) with a Monday
    // reset (1), 1 - 3 + 7 gives 5 days, counted from Wednesday's midnight.
    int days = static_cast<int>(std::fmod(static_cast<float>(resetDay - DayOfWeek(now) + 7), 7.f));
    if (days == 0) days = 7;
    return (Midnight(now) + TimeSpan(days, 0, 0, 0)) - now;
}

TimeSpan GroundReset::UnlimitedResetLeft(DateTime now) { return (Midnight(now) + TimeSpan(1, 0, 0, 0)) - now; }

TimeSpan GroundReset::Left(Data::FieldType ground) {
    const DateTime now = ServerClock::Now();
    if (ground == Data::FieldType::TrainingDungeon) {
        const auto& resetDay = Controller::DesignRow<Data::DbPlay>(Data::PlayType::TrainingGroundResetDay);
        return TrainingResetLeft(now, static_cast<int>(resetDay.Value));
    }
    // Without saved info the stamp is skipped, and the time left is still returned.
    if (auto& info = Data::UserInfo::saved.info; info && Define::GetDayDiff(info->unlimitedResetDate, now) >= 1) {
        info->unlimitedResetDate = now;
    }
    return UnlimitedResetLeft(now);
}

engine::Routine GroundReset::Countdown(Data::FieldType ground, std::function<engine::ui::Text*()> text) {
    for (;;) {
        // Server time that passes without game time is not noticed until this line runs again, so
        // a countdown that must catch up has to be started anew.
        TimeSpan left = Left(ground);
        while (left > TimeSpan()) {
            if (engine::ui::Text* line = text()) {
                line->text = Utils::FormatText(Utils::LocalString::Get(kResetText), StringMaker::GetTimeString(left));
            }
            co_await engine::WaitForSeconds(1);
            left -= TimeSpan(0, 0, 0, 1);
        }
        // Waits past the reset so that the next read falls in the new period. It also makes the
        // outer loop yield when left is not positive from the start.
        co_await engine::WaitForSeconds(1);
    }
}

void GroundReset::WatchBackground(Utils::IBackgroundChecker& owner, bool watch) {
    if (!Managers::Manager::Exists()) return;
    Managers::Base::BackgroundManager* background = Managers::Manager::Background();
    if (!background) return;
    if (watch) {
        background->Add(&owner);
    } else {
        background->Remove(&owner);
    }
}

}  // namespace UIs
