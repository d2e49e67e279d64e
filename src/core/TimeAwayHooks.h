#pragma once

#include <vector>

#include "core/DefineTypes.h"
#include "core/GameOverType.h"
#include "core/Seam.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Utils {
class IBackgroundChecker;
class IDayDiffChecker;
}  // namespace Utils

namespace Managers::Base {

// The checkers the background and day-change managers register when they are made, each list in
// its registration order. A null entry (a row not made yet) is skipped.
class ITimeAwayCheckers {
public:
    virtual ~ITimeAwayCheckers() = default;
    // The wallet row, then its book shelves with time left.
    virtual std::vector<Utils::IBackgroundChecker*> BackgroundCheckers() const = 0;
    // The quests, the wallet, attendance, level, season pass and event attendance rows, the drop
    // event, the wisdom row.
    virtual std::vector<Utils::IDayDiffChecker*> DayDiffCheckers() const = 0;

protected:
    ITimeAwayCheckers() = default;
    ITimeAwayCheckers(const ITimeAwayCheckers&) = default;
    ITimeAwayCheckers& operator=(const ITimeAwayCheckers&) = default;
};

// What the background manager asks of the backend connection.
class IBackendTimes {
public:
    virtual ~IBackendTimes() = default;
    // BackendManager.lastUpdatedTime: the server time of the last login or server write; a
    // return from an absence older than it is ignored.
    virtual platform::DateTime LastUpdatedTime() const = 0;
    // Stores the time away in BackendManager.backgroundTime. The save that follows is the
    // SaveTrigger seam's.
    virtual void SetBackgroundTime(platform::TimeSpan away) = 0;

protected:
    IBackendTimes() = default;
    IBackendTimes(const IBackendTimes&) = default;
    IBackendTimes& operator=(const IBackendTimes&) = default;
};

// What the background manager asks of the battle field (FieldManager).
class IFieldRun {
public:
    virtual ~IFieldRun() = default;
    // Whether the field has been set up; the background manager watches only from then on.
    virtual bool IsInit() const = 0;
    virtual Data::FieldType CurField() const = 0;
    // restartDelay in whole seconds; −1: no automatic restart.
    virtual void GameOver(Utils::GameOverType reason, int restartDelay, Data::FieldType prevField) = 0;

protected:
    IFieldRun() = default;
    IFieldRun(const IFieldRun&) = default;
    IFieldRun& operator=(const IFieldRun&) = default;
};

// What the background manager asks of the HUD after a long absence.
class IAbsenceScreens {
public:
    virtual ~IAbsenceScreens() = default;
    // UI_MainStage.RemoveTrainingStage.
    virtual void RemoveTrainingStage() = 0;
    // UI_OfflineReward.Set: the offline-reward popup for the time away.
    virtual void ShowOfflineReward(platform::TimeSpan away) = 0;

protected:
    IAbsenceScreens() = default;
    IAbsenceScreens(const IAbsenceScreens&) = default;
    IAbsenceScreens& operator=(const IAbsenceScreens&) = default;
};

Utils::Seam<ITimeAwayCheckers>& TimeAwayCheckers();
Utils::Seam<IBackendTimes>& BackendTimes();
Utils::Seam<IFieldRun>& FieldRun();
Utils::Seam<IAbsenceScreens>& AbsenceScreens();

}  // namespace Managers::Base
