/*
 * Fills a new row from the Level record's table and, on a day check, zeroes the training-ground
 * progress once the week has turned since the stored reset date.
 */
#include "userdata/DbUserLevel.h"

#include <stdexcept>

#include "core/Define.h"
#include "data/DbPlay.h"
#include "userdata/Level.h"
#include "userdata/SnapshotHooks.h"

namespace Data {

DbUserLevel::DbUserLevel() { LoadInitialValues<Data::Level>(*this); }

void DbUserLevel::HandleDayDiff(platform::DateTime now, int) {
    Utils::Seam<ISnapshotDates>& dates = SnapshotDates();
    const DbPlay* resetDay = DbPlay::Get(PlayType::TrainingGroundResetDay);
    if (!resetDay) throw std::runtime_error("DbPlay has no TrainingGroundResetDay row");

    const platform::DateTime prev = dates.Call(&ISnapshotDates::LevelResetDate);
    const int days = Define::GetDayDiff(prev, now);
    if (Define::IsWeekDiff(prev, now, days, static_cast<DayOfWeek>(static_cast<int>(resetDay->Value)))) {
        TrainingGroundStage.SetValue(0);
        MaxTraining.SetValue(0);
    }
    // Moved on every call, reset or not, so the next call does not count the same week turn again.
    dates.Call(&ISnapshotDates::SetLevelResetDate, now);
}

}  // namespace Data
