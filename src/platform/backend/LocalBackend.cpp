/*
 * Keeps one local account and its rows, one per table name, in a SQLite store and answers the
 * backend calls from it. Opening chooses between the file, its backup and a fresh store, and a
 * successful account or row write then copies the whole store to the backup. Logins go through
 * SignIn, which sets the flag that the row, nickname and user info calls check first. A platform
 * login runs in order: an access code, its exchange for a token, then FederationLogin with that
 * token. Calls that take a callback settle their reply at once and deliver it on a later frame.
 */
#include "platform/backend/LocalBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "platform/backend/LaterFrame.h"
#include "platform/backend/Secrets.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace platform::backend {
namespace {

// Write-ahead logging: a commit is one append and one sync, where a rollback journal costs several.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS account(gamerId TEXT NOT NULL, nickname TEXT);"
    "CREATE TABLE IF NOT EXISTS rows(tableName TEXT PRIMARY KEY, columns TEXT NOT NULL, updatedAt TEXT NOT NULL);";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Gives null, after logging why, when there is no database or the SQL does not compile, for
// instance because a table is missing. Callers test the result before they bind or step.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        engine::Log::Error("LocalBackend: ", db ? sqlite3_errmsg(db) : "no database");
        return nullptr;
    }
    return Statement(statement);
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary such as a freshly
// serialized row may be passed. Parameter indexes start at 1, while those of Column start at 0.
void Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A NULL column comes back as empty text, which is how an account without a nickname reads.
std::string Column(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? text : "";
}

// How long a write waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 5000;

// Appends to the whole name and keeps the extension: "save.db" with ".bak" gives "save.db.bak".
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

Database OpenDatabase(const std::filesystem::path& file, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before the result is
    // looked at and gets closed on either path.
    Database opened(db);
    if (result != SQLITE_OK) return nullptr;
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return opened;
}

// The file holds the account, so only its owner may read it; SQLite gives its journal the same mode.
bool MakeOwnerOnly(const std::filesystem::path& file) {
    // Creating the file here, before SQLite opens it, means it never exists with wider
    // permissions.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to open counts only for a file it creates; this narrows one that was already
    // there.
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

// A non-empty SQLite file that passes its quick check and has the service's tables.
bool IsUsable(const std::filesystem::path& file) {
    std::error_code code;
    // On an error file_size gives the largest value instead of 0, so the error code has to be
    // looked at as well, after the call that sets it.
    if (!std::filesystem::is_regular_file(file, code) || std::filesystem::file_size(file, code) == 0 || code) return false;
    // SQLite rolls back a transaction a kill left half done even here, so that is no damage.
    const Database db = OpenDatabase(file, SQLITE_OPEN_READONLY);
    if (!db) return false;
    // A sound database answers with the single row "ok"; otherwise the first row describes a
    // problem.
    Statement check = Prepare(db.get(), "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW || Column(check.get(), 0) != "ok") return false;
    // Compiles only if both tables exist. A count gives one row even over empty tables, so a new
    // store without an account passes too.
    Statement tables = Prepare(db.get(), "SELECT count(*) FROM account, rows");
    return tables && sqlite3_step(tables.get()) == SQLITE_ROW;
}

// Copies every page of from into to, in one transaction of to.
bool CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return false;
    // A page count of -1 copies everything in one step.
    const int step = sqlite3_backup_step(backup, -1);
    // The finish call frees the backup object and so must run even after a failed step. It does
    // not report a step that was merely busy or locked, hence the separate check for SQLITE_DONE.
    return sqlite3_backup_finish(backup) == SQLITE_OK && step == SQLITE_DONE;
}

}  // namespace

LocalBackend::LocalBackend(const std::filesystem::path& database, Clock clock)
    : path_(database), clock_(std::move(clock)) {
    // The memory store skips the file checks, and origin_ keeps its initial Opened.
    if (path_.empty()) {
        ready_ = Open(":memory:");
        return;
    }
    origin_ = OpenFile();
    ready_ = origin_ != StoreOrigin::Unusable;
}

// The statements are locals of the calls that prepare them, so none is left to stop the handle
// from closing.
LocalBackend::~LocalBackend() { sqlite3_close(db_); }

std::filesystem::path LocalBackend::BackupPath() const { return WithSuffix(path_, ".bak"); }

// Tries the choices in a fixed order: a usable file, then a usable backup, then a new store, the
// last only where nothing or an empty file stands at the path. A file with content that fails its
// check and has no usable backup is refused, so that an empty store never takes its place.
StoreOrigin LocalBackend::OpenFile() {
    if (IsUsable(path_)) {
        if (!Open(path_)) return StoreOrigin::Unusable;
        // A damaged or missing backup is made good at once, not at the next write.
        if (!IsUsable(BackupPath())) Backup();
        return StoreOrigin::Opened;
    }
    std::error_code code;
    // The link itself is examined, so a dangling link counts as present. So does a path whose
    // status cannot be read, which keeps it from being taken for a first start.
    const bool present = std::filesystem::symlink_status(path_, code).type() != std::filesystem::file_type::not_found;
    const bool empty = present && std::filesystem::is_regular_file(path_, code) && std::filesystem::file_size(path_, code) == 0;
    if (IsUsable(BackupPath())) {
        if (present) {
            // Moved aside before the restore writes to the path, so the old content survives. An
            // earlier ".damaged" file is replaced. If the move fails, the start is given up before
            // anything is overwritten.
            std::filesystem::rename(path_, WithSuffix(path_, ".damaged"), code);
            if (code) {
                engine::Log::Error("LocalBackend: cannot move the damaged ", path_.string(), " aside: ", code.message());
                return StoreOrigin::Unusable;
            }
        }
        engine::Log::Warning("LocalBackend: ", path_.string(), present ? " is damaged" : " is missing",
                             "; restoring it from ", BackupPath().string());
        return RestoreFromBackup() ? StoreOrigin::Restored : StoreOrigin::Unusable;
    }
    if (present && !empty) {
        engine::Log::Error("LocalBackend: ", path_.string(), " cannot be read and has no usable backup; it is left as it is");
        return StoreOrigin::Unusable;
    }
    return Open(path_) ? StoreOrigin::Created : StoreOrigin::Unusable;
}

// Also used for ":memory:", which is not a file and so gets no permission step. Running the schema
// is harmless on an existing store, since its tables are made only if missing.
bool LocalBackend::Open(const std::filesystem::path& file) {
    const bool inMemory = file == ":memory:";
    if (!inMemory && !MakeOwnerOnly(file)) {
        engine::Log::Error("LocalBackend: cannot create ", file.string());
        return false;
    }
    // Closing a null handle does nothing, so this also serves the first open.
    sqlite3_close(db_);
    db_ = OpenDatabase(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).release();
    if (!db_) {
        engine::Log::Error("LocalBackend: cannot open ", file.string());
        return false;
    }
    return Exec(kSchema);
}

bool LocalBackend::RestoreFromBackup() {
    const Database backup = OpenDatabase(BackupPath(), SQLITE_OPEN_READONLY);
    // Open leaves a new store with empty tables at the path; the copy then replaces its pages with
    // those of the backup, account included.
    if (!Open(path_) || !backup || !CopyDatabase(backup.get(), db_)) {
        engine::Log::Error("LocalBackend: cannot restore ", path_.string(), " from its backup");
        return false;
    }
    return true;
}

void LocalBackend::Backup() {
    if (path_.empty()) return;
    // Written beside it and renamed over it, so that the backup is always whole, whatever it held.
    const std::filesystem::path file = BackupPath();
    const std::filesystem::path fresh = WithSuffix(file, ".tmp");
    std::error_code code;
    // A copy cut short by a kill may have left this file behind; the new one starts from nothing.
    std::filesystem::remove(fresh, code);
    bool copied = false;
    if (MakeOwnerOnly(fresh)) {
        const Database backup = OpenDatabase(fresh, SQLITE_OPEN_READWRITE);
        copied = backup && CopyDatabase(db_, backup.get());
    }
    // Both names are in the same directory, so the rename swaps the backup in one step. Until then
    // the previous backup stays in place, and a failed copy never reaches this line.
    if (copied) std::filesystem::rename(fresh, file, code);
    if (!copied || code) {
        std::filesystem::remove(fresh, code);
        engine::Log::Error("LocalBackend: cannot back the store up to ", file.string());
    }
}

// Runs one or more statements separated by semicolons and stops at the first that fails. The error
// text belongs to the caller and is freed here, which is harmless when it is null.
bool LocalBackend::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    engine::Log::Error("LocalBackend: ", error ? error : sqlite3_errmsg(db_));
    sqlite3_free(error);
    return false;
}

// The code is 32 hex characters. It is remembered until it is exchanged, and an empty one, from a
// failed random source, is not.
std::string LocalBackend::IssueAccessCode() {
    std::string code = RandomHex(16);
    if (!code.empty()) codes_.insert(code);
    return code;
}

bool LocalBackend::BackendSDKInit() {
    const bool ok = ready_ && script.sdkInit;
    engine::Log::Info("LocalBackend: ", ok ? "initialised" : "cannot be initialised");
    return ok;
}

std::optional<SERVER_STATUS> LocalBackend::GetServerState() { return script.status; }

ServiceReply LocalBackend::SignIn(bool make) {
    // Cleared first, so a refused login also ends the one before it.
    loggedIn_ = false;
    if (!script.login) return ServiceReply::Fail(503, "ServiceUnavailableException", "the login is refused");
    if (!GamerId(make)) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad customId");
    loggedIn_ = true;
    return ServiceReply::Ok();
}

// Never makes an account, so on a fresh store it answers 401 until CustomSignUp or FederationLogin
// has made one.
ServiceReply LocalBackend::CustomLogin(const std::string&, const std::string&) { return SignIn(false); }

// Any existing account counts as a duplicate, whatever id is passed, as the store holds just one.
// Signing up does not log in; a CustomLogin has to follow.
ServiceReply LocalBackend::CustomSignUp(const std::string&, const std::string&) {
    if (GamerId(false)) return ServiceReply::Fail(409, "DuplicatedParameterException", "duplicated customId");
    const bool made = GamerId(true).has_value();
    return made ? ServiceReply::Ok() : ServiceReply::Fail(500, "InternalServerError", "the service failed");
}

void LocalBackend::ExchangeAccessCode(std::string code, std::function<void(const ServiceReply&)> callback) {
    ServiceReply reply = ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    // Each code is good for one exchange only.
    if (script.login && codes_.erase(code) == 1) {
        const std::string token = RandomHex(32);
        tokens_.insert(token);
        json::Value body = json::Value::EmptyObject();
        body.Add("access_token", json::Value::String(token));
        reply = ServiceReply::Ok(std::move(body));
    }
    AnswerOnLaterFrame([callback = std::move(callback), reply = std::move(reply)] {
        if (callback) callback(reply);
    });
}

ServiceReply LocalBackend::FederationLogin(const std::string& accessToken) {
    // The token is used up here, even if SignIn then refuses the login.
    if (tokens_.erase(accessToken) != 1) {
        loggedIn_ = false;
        return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    }
    // Unlike a custom login, this makes the account if there is none yet.
    return SignIn(true);
}

void LocalBackend::UpdateNickname(std::string nickname, std::function<void(const ServiceReply&)> callback) {
    ServiceReply reply = ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    if (loggedIn_) {
        // Needs no WHERE clause, since the table holds a single account.
        Statement update = Prepare(db_, "UPDATE account SET nickname = ?");
        if (update) Bind(update.get(), 1, nickname);
        reply = update && sqlite3_step(update.get()) == SQLITE_DONE
                    ? ServiceReply::Ok()
                    : ServiceReply::Fail(500, "InternalServerError", "the service failed");
        if (reply.ok()) Backup();
    }
    AnswerOnLaterFrame([callback = std::move(callback), reply = std::move(reply)] {
        if (callback) callback(reply);
    });
}

void LocalBackend::Logout(std::function<void(const ServiceReply&)> callback) {
    // Takes effect at once, before the callback runs.
    loggedIn_ = false;
    AnswerOnLaterFrame([callback = std::move(callback)] {
        if (callback) callback(ServiceReply::Ok());
    });
}

// Looks without a lock first, which settles every call after the account exists. Only a call that
// may make one goes on to the write transaction.
std::optional<std::string> LocalBackend::GamerId(bool make) {
    if (Statement read = Prepare(db_, "SELECT gamerId FROM account LIMIT 1")) {
        if (sqlite3_step(read.get()) == SQLITE_ROW) return Column(read.get(), 0);
    }
    if (!make) return std::nullopt;
    // Read again under the write lock, so that two starts at once make one account.
    if (!Exec("BEGIN IMMEDIATE")) return std::nullopt;
    // Stays empty if neither the second read nor the insert succeeds, and the transaction is then
    // rolled back.
    std::optional<std::string> id;
    if (Statement read = Prepare(db_, "SELECT gamerId FROM account LIMIT 1");
        read && sqlite3_step(read.get()) == SQLITE_ROW) {
        // Another connection made the account between the first read and the lock; its id is taken
        // over.
        id = Column(read.get(), 0);
    } else if (const std::string made = NewUuid(); !made.empty()) {
        Statement insert = Prepare(db_, "INSERT INTO account(gamerId, nickname) VALUES(?, NULL)");
        if (insert) Bind(insert.get(), 1, made);
        if (insert && sqlite3_step(insert.get()) == SQLITE_DONE) id = made;
    }
    if (!id || !Exec("COMMIT")) {
        // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
        Exec("ROLLBACK");
        return std::nullopt;
    }
    Backup();
    return id;
}

void LocalBackend::GetUserInfo(std::function<void(std::optional<UserInfoReply>)> callback) {
    // Stays empty when nobody is logged in, the script refuses, or there is no account row.
    std::optional<UserInfoReply> reply;
    if (loggedIn_ && script.userInfo) {
        if (Statement read = Prepare(db_, "SELECT gamerId, nickname FROM account LIMIT 1");
            read && sqlite3_step(read.get()) == SQLITE_ROW) {
            reply = UserInfoReply{Column(read.get(), 0), Column(read.get(), 1)};
        }
    }
    AnswerOnLaterFrame([callback = std::move(callback), reply = std::move(reply)] {
        if (callback) callback(reply);
    });
}

std::optional<DateTime> LocalBackend::GetServerTime() {
    if (!script.serverTime || !clock_) return std::nullopt;
    return clock_();
}

// Tells a table without a row (NODATA) from a failed read, which gives a default GameDataRow. Bad
// JSON or an unreadable time counts as a failed read too, so a caller can avoid treating a broken
// row as a new player's.
GameDataRow LocalBackend::GetMyData(std::string_view table) {
    if (!loggedIn_) return {};
    Statement read = Prepare(db_, "SELECT columns, updatedAt FROM rows WHERE tableName = ?");
    if (!read) return {};
    Bind(read.get(), 1, table);
    const int step = sqlite3_step(read.get());
    if (step == SQLITE_DONE) return {GAMEDATA_STATE::NODATA, {}, {}};
    if (step != SQLITE_ROW) return {};
    auto columns = json::Parse(Column(read.get(), 0));
    const auto updatedAt = DateTime::TryParseIsoMilliseconds(Column(read.get(), 1));
    if (!columns || !updatedAt) {
        engine::Log::Error("LocalBackend: the row of ", table, " cannot be read");
        return {};
    }
    return {GAMEDATA_STATE::SUCCESS, std::move(*columns), *updatedAt};
}

bool LocalBackend::Insert(std::string_view table, const json::Value& columns) {
    if (!loggedIn_ || !columns.IsObject() || !clock_) return false;
    // A plain INSERT: tableName is the primary key, so a table that already has its row is
    // refused. Replacing one is the work of WriteRows.
    Statement insert = Prepare(db_, "INSERT INTO rows(tableName, columns, updatedAt) VALUES(?, ?, ?)");
    if (!insert) return false;
    Bind(insert.get(), 1, table);
    Bind(insert.get(), 2, json::Serialize(columns));
    Bind(insert.get(), 3, clock_().ToIsoMillisecondsString());
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
    Backup();
    return true;
}

// Writes all the rows or none. With three rows of which the second is refused, the first is undone
// and the third is not tried.
bool LocalBackend::WriteRows(const std::vector<TableRow>& rows) {
    if (!loggedIn_ || !clock_) return false;
    // Checked before the transaction begins, so a malformed row costs no lock and no rollback.
    for (const auto& [table, columns] : rows) {
        if (!columns.IsObject()) return false;
    }
    if (!Exec("BEGIN IMMEDIATE")) return false;
    // Taken once, so the rows of one save carry the same time.
    const std::string updatedAt = clock_().ToIsoMillisecondsString();
    bool written = true;
    for (const auto& [table, columns] : rows) {
        // Replaces the row a table already has; if a table appears twice in the list, its later
        // entry stays.
        Statement write = Prepare(db_, "INSERT OR REPLACE INTO rows(tableName, columns, updatedAt) VALUES(?, ?, ?)");
        if (!write) {
            written = false;
            break;
        }
        Bind(write.get(), 1, table);
        Bind(write.get(), 2, json::Serialize(columns));
        Bind(write.get(), 3, updatedAt);
        if (sqlite3_step(write.get()) != SQLITE_DONE) {
            engine::Log::Error("LocalBackend: the row of ", table, " was refused: ", sqlite3_errmsg(db_));
            written = false;
            break;
        }
    }
    if (!written || !Exec("COMMIT")) {
        Exec("ROLLBACK");
        return false;
    }
    // Only after the commit, so that the backup holds finished writes and one copy serves the
    // whole batch.
    Backup();
    return true;
}

}  // namespace platform::backend
