#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/backend/Backend.h"

struct sqlite3;

namespace platform::backend {

// A stand-in for the game-backend service on this machine: one local account and its per-user
// rows, kept in a SQLite file. What it answers can be scripted, so that every way the login
// can go is reachable.
class LocalBackend final : public IBackend {
public:
    struct Script {
        bool sdkInit = true;
        // None: the status request fails.
        std::optional<SERVER_STATUS> status = SERVER_STATUS::ONLINE;
        bool login = true;
        bool userInfo = true;
        bool serverTime = true;
    };

    using Clock = std::function<DateTime()>;

    // The service's time comes from clock. An empty path keeps everything in memory.
    LocalBackend(const std::filesystem::path& database, Clock clock);
    ~LocalBackend() override;
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    Script script;

    // A one-time code for a GPGS login, as the platform's server-side access hands it out.
    std::string IssueAccessCode();
    bool IsLoggedIn() const { return loggedIn_; }

    bool BackendSDKInit() override;
    SERVER_STATUS GetServerState() override;
    void Login(LOGINTYPE loginType, std::string code, std::function<void(bool)> callback) override;
    void GetUserInfo(std::function<void(std::optional<UserInfoReply>)> callback) override;
    std::optional<DateTime> GetServerTime() override;
    GameDataRow GetMyData(std::string_view table) override;
    bool Insert(std::string_view table, const json::Value& columns) override;

private:
    bool Accepts(LOGINTYPE loginType, const std::string& code);
    // The local account's gamer id, made on the first login.
    std::optional<std::string> GamerId();

    Clock clock_;
    sqlite3* db_ = nullptr;
    bool ready_ = false;
    bool loggedIn_ = false;
    std::set<std::string> codes_;
};

}  // namespace platform::backend
