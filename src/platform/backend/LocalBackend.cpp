#include "platform/backend/LocalBackend.h"

#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "platform/backend/LaterFrame.h"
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

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        engine::Log::Error("LocalBackend: ", db ? sqlite3_errmsg(db) : "no database");
        return nullptr;
    }
    return Statement(statement);
}

void Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string Column(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? text : "";
}

// Hex text of n random bytes from the system's secure source.
std::string RandomHex(std::size_t n) {
    std::string bytes(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(n)) != 1) return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

// A random UUID text, the form of the service's gamer ids.
std::string NewGamerId() {
    std::string hex = RandomHex(16);
    if (hex.empty()) return {};
    hex[12] = '4';
    hex[16] = "89ab"[hex[16] % 4];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace

LocalBackend::LocalBackend(const std::filesystem::path& database, Clock clock) : clock_(std::move(clock)) {
    const std::string file = database.empty() ? ":memory:" : database.string();
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        engine::Log::Error("LocalBackend: cannot open ", file, ": ", sqlite3_errmsg(db_));
        return;
    }
    char* error = nullptr;
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
        engine::Log::Error("LocalBackend: ", error ? error : "cannot make its tables");
        sqlite3_free(error);
        return;
    }
    ready_ = true;
}

LocalBackend::~LocalBackend() { sqlite3_close(db_); }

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

SERVER_STATUS LocalBackend::GetServerState() { return script.status.value_or(SERVER_STATUS::OFFLINE); }

bool LocalBackend::Accepts(LOGINTYPE loginType, const std::string& code) {
    if (!script.login) return false;
    switch (loginType) {
        case LOGINTYPE::GPGS:
            // Each code is good for one login only.
            return codes_.erase(code) == 1;
        case LOGINTYPE::GUEST:
            return true;
        case LOGINTYPE::EDITOR:
            break;
    }
    return false;
}

void LocalBackend::Login(LOGINTYPE loginType, std::string code, std::function<void(bool)> callback) {
    loggedIn_ = Accepts(loginType, code) && GamerId().has_value();
    AnswerOnLaterFrame([callback = std::move(callback), ok = loggedIn_] {
        if (callback) callback(ok);
    });
}

std::optional<std::string> LocalBackend::GamerId() {
    if (Statement read = Prepare(db_, "SELECT gamerId FROM account LIMIT 1")) {
        if (sqlite3_step(read.get()) == SQLITE_ROW) return Column(read.get(), 0);
    }
    const std::string made = NewGamerId();
    Statement insert = Prepare(db_, "INSERT INTO account(gamerId, nickname) VALUES(?, NULL)");
    if (made.empty() || !insert) return std::nullopt;
    Bind(insert.get(), 1, made);
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return std::nullopt;
    return made;
}

void LocalBackend::GetUserInfo(std::function<void(std::optional<UserInfoReply>)> callback) {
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
    Statement insert = Prepare(db_, "INSERT INTO rows(tableName, columns, updatedAt) VALUES(?, ?, ?)");
    if (!insert) return false;
    Bind(insert.get(), 1, table);
    Bind(insert.get(), 2, json::Serialize(columns));
    Bind(insert.get(), 3, clock_().ToIsoMillisecondsString());
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

}  // namespace platform::backend
