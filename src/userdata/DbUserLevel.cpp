#include "userdata/DbUserLevel.h"

#include <stdexcept>

#include "core/Define.h"
#include "data/DbPlay.h"
#include "userdata/Level.h"
#include "userdata/SnapshotHooks.h"

namespace Data {

DbUserLevel::DbUserLevel() { LoadInitialValues<Data::Level>(*this); }

void DbUserLevel::HandleDayDiff(platform::DateTime now, int) {
    const SnapshotHooks& snapshot = Snapshot();
    if (!snapshot.levelResetDate || !snapshot.setLevelResetDate) {
        throw std::logic_error("the level row's reset date is not connected to the snapshot");
    }
    const DbPlay* resetDay = DbPlay::Get(PlayType::TrainingGroundResetDay);
    if (!resetDay) throw std::runtime_error("DbPlay has no TrainingGroundResetDay row");

    const platform::DateTime prev = snapshot.levelResetDate();
    const int days = Define::GetDayDiff(prev, now);
    if (Define::IsWeekDiff(prev, now, days, static_cast<DayOfWeek>(static_cast<int>(resetDay->Value)))) {
        TrainingGroundStage.SetValue(0);
        MaxTraining.SetValue(0);
    }
    snapshot.setLevelResetDate(now);
}

}  // namespace Data
