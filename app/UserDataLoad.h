#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "platform/json/Value.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform::backend {
class IBackend;
}
namespace Managers {
class BackendManager;
}

namespace Game {

// The user-data load of the login until the full backend connection takes it over: a returning
// player's tables come from the player's rows on the backend; a player without rows starts from
// the tables' initial rows, which are then stored as the player's rows.
class UserDataLoad {
public:
    UserDataLoad(platform::backend::IBackend& backend, Managers::BackendManager& connection)
        : backend_(backend), connection_(connection) {}

    // Reads the server's time, builds every user table and counts the load's own step of the
    // countdown. A server time or a row that cannot be read stops the load at the network panel
    // before anything is built, so nothing unread is saved over and no device clock decides.
    engine::Routine Load();

    // The time between the last save and this login; zero for a new player.
    platform::TimeSpan OfflineTime() const { return offlineTime_; }
    // Whether the load found no rows and started a new player; none until it has run.
    std::optional<bool> IsNewPlayer() const { return isNewPlayer_; }
    // The player's rows as the live tables stand, all together; false when the backend refused.
    bool StoreRows();
    // The server time the load ran at; none until it has.
    std::optional<platform::DateTime> LoadedAt() const { return loadedAt_; }

private:
    bool LoadReturning(platform::DateTime now, platform::DateTime lastSave);
    bool CreateNew(platform::DateTime now);
    // Stores the rows a returning player lacks (by their place in the load order), from the
    // loaded tables.
    bool Complete(const std::vector<std::size_t>& missing);

    platform::backend::IBackend& backend_;
    Managers::BackendManager& connection_;
    platform::TimeSpan offlineTime_;
    std::optional<platform::DateTime> loadedAt_;
    std::optional<bool> isNewPlayer_;
};

}  // namespace Game
