#pragma once

#include <functional>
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

// The checkers the background manager registers when it is made, in this order. An empty slot
// or a null answer registers nothing.
struct BackgroundCheckerSlots {
    // The wallet row (CurrencyController.data): its free-passion countdown catches up.
    std::function<Utils::IBackgroundChecker*()> wallet;
    // The wallet's book shelves with time left.
    std::function<std::vector<Utils::IBackgroundChecker*>()> countingShelves;
};

// The checkers the day-change manager registers when it is made, in this order.
struct DayDiffCheckerSlots {
    using Slot = std::function<Utils::IDayDiffChecker*()>;
    Slot quest;  // QuestController
    Slot wallet;
    Slot attend;
    Slot level;
    Slot seasonPass;
    Slot eventAttend;
    Slot dropEvent;  // DropEventController
    Slot wisdom;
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

Utils::Seam<IFieldRun>& FieldRun();
Utils::Seam<IAbsenceScreens>& AbsenceScreens();

// Where the user data and the backend connection plug into the background and day-change
// managers. An empty slot does nothing, or gives the answer its comment names.
struct TimeAwayHooks {
    BackgroundCheckerSlots background;
    DayDiffCheckerSlots dayDiff;

    // BackendManager.lastUpdatedTime: the server time of the last login or server write.
    // Empty: no update is known, so no return is ever older than one.
    std::function<platform::DateTime()> lastUpdatedTime;
    // Stores the time away in BackendManager.backgroundTime. The save that follows is the
    // SaveTrigger seam's.
    std::function<void(platform::TimeSpan away)> setBackgroundTime;
};

// The process-wide slots.
TimeAwayHooks& TimeAwayHook();

}  // namespace Managers::Base
