#pragma once

#include <cstdint>
#include <filesystem>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/ServiceReply.h"
#include "platform/backend/ServiceStore.h"
#include "platform/backend/Sql.h"
#include "platform/time/DateTime.h"

namespace platform::backend {

// One reward line of a post or a coupon: a currency by name, an amount and the item id.
struct ServiceItem {
    std::string name;
    std::int64_t count = 0;
    std::int64_t id = 0;
};

// The platform account that the sign-in stand-in on this machine signs in as.
inline constexpr std::string_view kLocalSubject = "local-player";

// Whether the store is copied to its backup after every write: the game's own store is, a
// server's busy one is not.
enum class StoreBackup { None, AfterEachWrite };

// The game-backend service: accounts, sessions, per-player rows, leaderboards, guilds, mail
// and coupons over one SQLite file. Every rule of who may read or write what is checked here,
// so that no client can step around it. Safe to call from several threads: reads run side by
// side on connections of their own; the writes waiting at one time share one transaction, and
// each is answered once that transaction is committed.
class ServiceCore final : public IServiceChannel {
public:
    using Clock = std::function<DateTime()>;
    static constexpr int kSchemaVersion = 3;

    // An empty path keeps the store in memory. A missing, empty or damaged file is restored from
    // its backup where there is a good one. Throws SqlError when the file cannot be used.
    // Credentials are hashed with the given work factor (lower only in tests).
    ServiceCore(const std::filesystem::path& database, Clock clock, int credentialIterations = kCredentialIterations,
                StoreBackup backup = StoreBackup::None);
    ~ServiceCore() override;
    ServiceCore(const ServiceCore&) = delete;
    ServiceCore& operator=(const ServiceCore&) = delete;

    ServiceReply Call(std::string_view call, const json::Value& args, std::string_view token) override;

    // What only the platform or an operator does, never reachable through Call.
    // A one-time code for a federated login of the platform account `subject`.
    std::string IssueAccessCode(std::string_view subject);
    void SetServerStatus(SERVER_STATUS status);
    // Posts mail to one player (by gamer id or nickname), or to everyone when `to` is empty.
    // False when the addressee is unknown.
    bool PostMail(std::string_view title, std::string_view content, const std::vector<ServiceItem>& items,
                  std::string_view to, int days);
    // False when the code exists already.
    bool CreateCoupon(std::string_view code, const std::vector<ServiceItem>& items, int maxUses, int days);
    // By gamer id, login id or nickname; false when nobody matches.
    bool BlockUser(std::string_view who, bool blocked);
    void BlockDevice(std::string_view device, bool blocked);

    int SchemaVersion();
    StoreOrigin origin() const { return origin_; }

private:
    struct Session {
        std::string gamerId;
        std::string inDate;  // the player's public key
    };
    using Handler = ServiceReply (ServiceCore::*)(const Session&, const json::Value&);

    struct CallEntry;
    static const std::vector<CallEntry>& Calls();
    struct WriteJob;
    class ReadScope;

    // The connection of the call running on this thread.
    static SqlDatabase& db();
    // Runs work on the writer connection and returns once its writes are committed; rethrows
    // what work throws, with its writes undone.
    void Write(const std::function<void()>& work);
    void RunBatch(const std::vector<WriteJob*>& batch);
    // The checkpointer's loop.
    void Checkpoints();
    // After a write that changed the store: its backup, made by the checkpointer.
    void BackUpSoon();
    template <class Result>
    Result Written(const std::function<Result()>& work) {
        Result result{};
        Write([&] { result = work(); });
        return result;
    }

    void CreateSchema();
    // Builds a new store's tables aside and moves the store into place; false leaves the file
    // to be made where it is.
    bool BuildNewStore();
    void MoveSinglePlayerStore();
    DateTime Now() const { return clock_(); }
    std::string NowText() const;
    // The current time as digits, the start of every key the service makes.
    std::string InDateStamp() const;
    std::string NewInDate() const;
    std::optional<Session> FindSession(std::string_view token);
    SERVER_STATUS Status();
    std::string Nickname(std::string_view gamerId);

    // Connection, accounts and sessions.
    ServiceReply Init(const Session&, const json::Value&);
    ServiceReply GetStatus(const Session&, const json::Value&);
    ServiceReply GetTime(const Session&, const json::Value&);
    ServiceReply SignUp(const json::Value& args);
    ServiceReply CustomLogin(const json::Value& args);
    // Deletes the unexpired row of a one-time secret (by its hash) and gives its subject.
    std::optional<std::string> SpendOnce(const char* sql, std::string_view secret);
    // A one-time code for a one-time access token of the same platform account.
    ServiceReply ExchangeCode(const json::Value& args);
    ServiceReply FederatedLogin(const json::Value& args);
    ServiceReply StartSession(const std::string& gamerId, const std::string& device);
    ServiceReply LoginRefusal(std::string_view gamerId, const std::string& device);
    ServiceReply UserInfo(const Session& session, const json::Value&);
    ServiceReply UpdateNickname(const Session& session, const json::Value& args);
    ServiceReply UpdateCountry(const Session& session, const json::Value& args);
    ServiceReply Logout(const Session& session, const json::Value&);
    ServiceReply DeleteAccount(const Session& session, const json::Value&);

    // Per-player tables and leaderboards.
    ServiceReply GetMyData(const Session& session, const json::Value& args);
    ServiceReply Insert(const Session& session, const json::Value& args);
    ServiceReply Update(const Session& session, const json::Value& args);
    ServiceReply Transaction(const Session& session, const json::Value& args);
    ServiceReply InsertRows(const Session& session, const json::Value& args);
    ServiceReply WriteEntries(const Session& session, const json::Value& args, bool mustExist);
    ServiceReply GetOtherData(const Session& session, const json::Value& args);
    ServiceReply ReadRows(std::string_view owner, std::string_view table, const json::Value& args);
    std::optional<ServiceReply> WriteRow(const Session& session, std::string_view table, const json::Value& row,
                                         bool mustExist, const std::string& now);
    ServiceReply UpdateLeaderboard(const Session& session, const json::Value& args);
    std::int64_t BoardSize(std::string_view board);
    ServiceReply MyRank(const Session& session, const json::Value& args);
    ServiceReply RankPage(const Session& session, const json::Value& args);

    // Guilds.
    ServiceReply MyGuild(const Session& session, const json::Value&);
    ServiceReply GuildMembers(const Session& session, const json::Value& args);
    ServiceReply GuildList(const Session& session, const json::Value& args);
    ServiceReply CreateGuild(const Session& session, const json::Value& args);
    ServiceReply SetJoinRule(const Session& session, const json::Value& args);
    ServiceReply ApplyGuild(const Session& session, const json::Value& args);
    ServiceReply WithdrawGuild(const Session& session, const json::Value&);
    ServiceReply ChangeGuildMetadata(const Session& session, const json::Value& args);
    json::Value GuildObject(std::string_view guildInDate);
    std::optional<std::string> GuildOf(std::string_view gamerId);

    // Mail and coupons.
    ServiceReply PostList(const Session& session, const json::Value& args);
    ServiceReply ReceivePost(const Session& session, const json::Value& args);
    ServiceReply ReceiveAllPosts(const Session& session, const json::Value&);
    ServiceReply UseCoupon(const Session& session, const json::Value& args);

    std::filesystem::path path_;
    Clock clock_;
    int credentialIterations_;
    StoreBackup backup_;
    StoreOrigin origin_ = StoreOrigin::Opened;
    // Used by the thread that runs the current batch of writes, or by a read of the memory store.
    std::unique_ptr<SqlDatabase> writer_;
    std::mutex writerMutex_;
    // Writes waiting for the next batch, and whether a batch is running.
    std::mutex queueMutex_;
    std::condition_variable batchDone_;
    std::vector<WriteJob*> queue_;
    bool writing_ = false;
    // Read connections not in use.
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SqlDatabase>> readers_;
    // Copies the log into the file, and the file to its backup, off the writers' way, until the
    // service ends; a backup asked for is made before it ends.
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool stopping_ = false;
    enum class BackupWanted { No, IfUnusable, Yes };
    BackupWanted backupWanted_ = BackupWanted::No;
    bool checkpointerGone_ = false;
    std::thread checkpointer_;
};

}  // namespace platform::backend
