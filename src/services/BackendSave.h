#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "core/SaveTrigger.h"
#include "core/TimeAwayHooks.h"
#include "platform/backend/Backend.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "services/FileSave.h"

namespace Managers {

class BackendManager;

// The player's saves. The local save follows every significant change: the calendar days since
// the last save go to the day-change manager, the time played since then (less the time away)
// to the play time, then the local records are written. The server write is rarer: the seven
// tables in one transaction, or every row created at once, then the three leaderboards.
// Nothing is saved while the load is still setting the tables: they are not whole yet.
class BackendSave final : public ISaveTrigger, public Base::IBackendTimes {
public:
    // The leaderboards the RankingInfo row feeds, in push order: power, stage, training ground.
    static constexpr std::array<std::string_view, 3> kBoards{"power", "stage", "training"};
    // A ranking row key this long or shorter is not a key the service gave: no leaderboard is pushed.
    static constexpr std::size_t kShortInDate = 20;
    // The toast of a server write that did not reach the service.
    static constexpr int kWriteFailedToast = 216011;
    // Ten times slower than a normal toast, so the player can read it.
    static constexpr float kWriteFailedToastSpeed = 0.1f;

    BackendSave(platform::backend::IBackend& backend, BackendManager& connection, FileSave& file);

    void ForceSave(FORCESAVE reason) override { ForceSave(reason, {}); }
    // toDo runs once the records are written, not when the write failed.
    void ForceSave(FORCESAVE reason, const std::function<void()>& toDo);

    // The load: saves are refused from its start until it has set every table; then the mark is
    // the load's server time, the days and the time away up to then being the load's to count.
    void BeginLoad();
    void TablesSet(platform::DateTime loadedAt);
    bool IsLoading() const { return loading_; }

    // The last-update mark: the server time of the last save, local or server.
    void SetLastUpdatedTime(platform::DateTime mark) { lastUpdatedTime_ = mark; }
    platform::DateTime LastUpdatedTime() const override { return lastUpdatedTime_; }
    // The time away of the last stay in the background since the mark; cleared by every save.
    void SetBackgroundTime(platform::TimeSpan away) override { backgroundTime_ = away; }
    platform::TimeSpan GetBackgroundTime() const { return backgroundTime_; }

    // The server save; refused at once (no write, no callback) until every table is loaded.
    // toDo gets whether the data reached the service.
    void SaveBackend(const std::function<void(bool)>& toDo);
    // The transaction of the seven tables, or every row created at once when it fails.
    bool WriteBackend();
    // Every one of the player's eight rows written in one go, then the ranking row's key read back.
    bool SaveAndCreateData();

private:
    // Hands the day change on and counts the play time since the mark, then moves the mark to now.
    void TakeUpTime(platform::DateTime now);
    void PushLeaderboards();

    platform::backend::IBackend& backend_;
    BackendManager& connection_;
    FileSave& file_;
    platform::DateTime lastUpdatedTime_;
    platform::TimeSpan backgroundTime_;
    bool loading_ = true;
};

}  // namespace Managers
