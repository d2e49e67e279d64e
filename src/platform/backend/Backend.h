#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/ServiceReply.h"
#include "platform/json/Value.h"
#include "platform/time/DateTime.h"

namespace platform::backend {

enum class SERVER_STATUS : std::int32_t { ONLINE = 0, OFFLINE = 1, MAINTENANCE = 2 };
enum class LOGINTYPE : std::int32_t { GUEST = 0, EDITOR = 1, GPGS = 2 };
// How a read of the player's own row came out.
enum class GAMEDATA_STATE : std::int32_t { SUCCESS = 0, NODATA = 1, ERROR = 2 };

// The signed-in account; the nickname is empty while the player has not chosen one.
struct UserInfoReply {
    std::string gamerId;
    std::string nickname;
};

// The player's row of one per-user table: its columns and when it was last written.
struct GameDataRow {
    GAMEDATA_STATE state = GAMEDATA_STATE::ERROR;
    json::Value columns;
    DateTime updatedAt;
};

// One table's row to store: the table's name and its columns.
using TableRow = std::pair<std::string, json::Value>;

// The game-backend service as the game's connection uses it. Calls that the service answers
// later call back on a later frame, on the main thread.
class IBackend {
public:
    virtual ~IBackend() = default;

    // Sets the client up; false when the service cannot be used.
    virtual bool BackendSDKInit() = 0;
    // None when the request fails.
    virtual std::optional<SERVER_STATUS> GetServerState() = 0;
    // The account calls answer with the service's own reply (status, error code, message), which
    // the game's error classifier reads; a successful login starts the session of later calls.
    virtual ServiceReply CustomLogin(const std::string& id, const std::string& credential) = 0;
    virtual ServiceReply CustomSignUp(const std::string& id, const std::string& credential) = 0;
    // The platform's one-time access code for an access token ("access_token" in the body).
    virtual void ExchangeAccessCode(std::string code, std::function<void(const ServiceReply&)> callback) = 0;
    virtual ServiceReply FederationLogin(const std::string& accessToken) = 0;
    virtual void UpdateNickname(std::string nickname, std::function<void(const ServiceReply&)> callback) = 0;
    virtual void Logout(std::function<void(const ServiceReply&)> callback) = 0;
    // Deletes the signed-in account and every row the service holds of it; the session ends.
    virtual void DeleteAccount(std::function<void(const ServiceReply&)> callback) = 0;
    // None when the request fails or nobody is signed in.
    virtual void GetUserInfo(std::function<void(std::optional<UserInfoReply>)> callback) = 0;
    // The service's UTC time; none when the request fails.
    virtual std::optional<DateTime> GetServerTime() = 0;
    // The signed-in player's row of the table.
    virtual GameDataRow GetMyData(std::string_view table) = 0;
    // Adds the signed-in player's row to the table; false when the service refuses it (also when
    // the player has one already).
    virtual bool Insert(std::string_view table, const json::Value& columns) = 0;
    // Stores the signed-in player's rows of several tables in one transaction: every row is
    // written, replacing the player's row of its table, or none is (false).
    virtual bool WriteRows(const std::vector<TableRow>& rows) = 0;
};

}  // namespace platform::backend
