#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"

struct sqlite3;

namespace platform::backend {

// How the service's file was found when it was opened.
enum class StoreOrigin {
    Opened,    // a good file, or the memory store
    Restored,  // the file was missing, empty or damaged; its backup was copied back
    Created,   // neither the file nor a backup was there; a new, empty store was made
    Unusable,  // the file is damaged and has no good backup; it is left as it was
};

// A stand-in for the game-backend service on this machine: one local account and its per-user
// rows, kept in a SQLite file. After every write the whole store is copied to "<file>.bak"
// (SQLite's online backup), which replaces a missing, empty or damaged file at the next start;
// a damaged file is first moved aside to "<file>.damaged". What it answers can be scripted, so
// that every way the login can go is reachable. Its one account lives in an owner-only file of
// the player's own, so a custom login's credential is not checked here.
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
    StoreOrigin origin() const { return origin_; }
    std::filesystem::path BackupPath() const;

    bool BackendSDKInit() override;
    std::optional<SERVER_STATUS> GetServerState() override;
    ServiceReply CustomLogin(const std::string& id, const std::string& credential) override;
    ServiceReply CustomSignUp(const std::string& id, const std::string& credential) override;
    void ExchangeAccessCode(std::string code, std::function<void(const ServiceReply&)> callback) override;
    ServiceReply FederationLogin(const std::string& accessToken) override;
    void UpdateNickname(std::string nickname, std::function<void(const ServiceReply&)> callback) override;
    void Logout(std::function<void(const ServiceReply&)> callback) override;
    void GetUserInfo(std::function<void(std::optional<UserInfoReply>)> callback) override;
    std::optional<DateTime> GetServerTime() override;
    GameDataRow GetMyData(std::string_view table) override;
    bool Insert(std::string_view table, const json::Value& columns) override;
    bool WriteRows(const std::vector<TableRow>& rows) override;

private:
    StoreOrigin OpenFile();
    bool Open(const std::filesystem::path& file);
    bool RestoreFromBackup();
    // Copies the store to its backup; a failure is logged and leaves the store as it is.
    void Backup();
    bool Exec(const char* sql);
    // The local account's gamer id; made when asked to and there is none yet.
    std::optional<std::string> GamerId(bool make);
    ServiceReply SignIn(bool make);

    std::filesystem::path path_;
    Clock clock_;
    StoreOrigin origin_ = StoreOrigin::Opened;
    sqlite3* db_ = nullptr;
    bool ready_ = false;
    bool loggedIn_ = false;
    std::set<std::string> codes_;
    std::set<std::string> tokens_;
};

}  // namespace platform::backend
