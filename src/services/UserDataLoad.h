#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "platform/backend/Backend.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "services/FileSave.h"

namespace Managers {

class BackendManager;
class BackendSave;
struct ServerTable;

// The user-data load of the login (DataManager.Load). The device's local records are the
// player's when they are there and not older than the server's rows; otherwise the server's
// rows are; an account without an Info row starts a new player from the tables' initial rows,
// whose rows are stored at once. Rows a returning player lacks are stored from the loaded
// tables. A read that fails stops the login at the network panel with nothing built or saved.
class UserDataLoad {
public:
    // The game's clock runs up to a second behind the service's, so a server row written less
    // than this after the local Info record may be older than the local save.
    static constexpr platform::TimeSpan kClockSlack{platform::TimeSpan::kTicksPerSecond};

    UserDataLoad(platform::backend::IBackend& backend, BackendManager& connection, BackendSave& save, FileSave& records)
        : backend_(backend), connection_(connection), save_(save), records_(records) {}

    // Reads the server's time, builds every user table and counts the load's own step of the
    // countdown. Saves are refused until it has ended well.
    engine::Routine Load();

    // The time between the last save and this login; zero for a new player.
    platform::TimeSpan OfflineTime() const { return offlineTime_; }
    // Whether the load found no rows and started a new player; none until it has run.
    std::optional<bool> IsNewPlayer() const { return isNewPlayer_; }
    // Whether the player's data came from the local records; none until the load has run.
    std::optional<bool> FromLocalRecords() const { return fromLocal_; }

private:
    // The local Info record, or none when the device holds no save whose records can all be read.
    std::optional<SavedData> LocalInfo();
    bool LoadReturning(platform::DateTime now, bool useLocal);
    // Reads one part into the snapshot from its local record when useLocal finds one, else from
    // its server row; a part without a server row is noted in missing_. False stops the load.
    bool ReadPart(const ServerTable& table, std::optional<SavedRecordType> local, bool useLocal);
    bool CreateNew(platform::DateTime now);
    // Stores the rows a returning player lacks, from the loaded tables; a player loaded from the
    // device has every row stored again with them.
    bool Complete(bool fromLocal);
    // Notes the time a part was saved at: the latest is the last save's.
    void Saved(platform::DateTime when);

    platform::backend::IBackend& backend_;
    BackendManager& connection_;
    BackendSave& save_;
    FileSave& records_;
    platform::TimeSpan offlineTime_;
    std::optional<bool> isNewPlayer_;
    std::optional<bool> fromLocal_;
    std::vector<const ServerTable*> missing_;
    std::optional<platform::DateTime> lastSave_;
};

}  // namespace Managers
