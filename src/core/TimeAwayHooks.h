#pragma once

#include <functional>
#include <vector>

#include "core/DefineTypes.h"
#include "core/GameOverType.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Utils {
class IBackgroundChecker;
class IDayDiffChecker;
}  // namespace Utils

namespace Managers {
struct ManagerHooks;
}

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

// Where the user data, the field, the HUD, the offline reward and the backend connection plug
// into the background and day-change managers. An empty slot does nothing, or gives the answer
// its comment names.
struct TimeAwayHooks {
    BackgroundCheckerSlots background;
    DayDiffCheckerSlots dayDiff;

    // FieldManager.IsInit. Empty: the active Field scene alone counts as a running field.
    std::function<bool()> isFieldInit;
    // FieldManager.CurField. Empty: the stage ladder.
    std::function<Data::FieldType()> curField;
    // FieldManager.GameOver(reason, restartDelay, prevField).
    std::function<void(Utils::GameOverType, float restartDelay, Data::FieldType prevField)> gameOver;
    // UI_MainStage.RemoveTrainingStage.
    std::function<void()> removeTrainingStage;
    // UI_OfflineReward.Set: the offline-reward popup for the time away.
    std::function<void(platform::TimeSpan away)> showOfflineReward;

    // BackendManager.lastUpdatedTime: the server time of the last login or server write.
    // Empty: no update is known, so no return is ever older than one.
    std::function<platform::DateTime()> lastUpdatedTime;
    // Stores the time away in BackendManager.backgroundTime. The save that follows is the
    // SaveTrigger seam's.
    std::function<void(platform::TimeSpan away)> setBackgroundTime;
};

// The process-wide slots.
TimeAwayHooks& TimeAwayHook();

// Fills the hub's slots for the background and day-change managers.
void PlugTimeAwayManagers(ManagerHooks& hooks);

}  // namespace Managers::Base
