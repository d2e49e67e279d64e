#include "platform/backend/ServiceCore.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/ServiceArgs.h"

namespace platform::backend {
namespace {

using namespace args;

constexpr int kSessionHours = 12;
constexpr int kAccessCodeMinutes = 5;
constexpr std::size_t kMaxNickname = 20;
constexpr std::size_t kMaxLoginId = 64;
constexpr std::size_t kMinCredential = 16;
constexpr std::size_t kMaxCredential = 256;

// Version 1 of the store. Each later version adds a step after this one.
constexpr const char* kSchemaV1 = R"sql(
CREATE TABLE accounts(
  gamer_id TEXT PRIMARY KEY, in_date TEXT NOT NULL UNIQUE, custom_id TEXT UNIQUE, credential_hash TEXT,
  federated_subject TEXT UNIQUE, nickname TEXT UNIQUE, country TEXT, blocked INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL, last_login TEXT NOT NULL);
CREATE TABLE blocked_devices(device TEXT PRIMARY KEY);
CREATE TABLE sessions(token_hash TEXT PRIMARY KEY, gamer_id TEXT NOT NULL REFERENCES accounts(gamer_id),
  device TEXT NOT NULL, expires_at TEXT NOT NULL);
CREATE TABLE access_codes(code_hash TEXT PRIMARY KEY, subject TEXT NOT NULL, expires_at TEXT NOT NULL);
CREATE TABLE user_rows(in_date TEXT PRIMARY KEY, owner TEXT NOT NULL REFERENCES accounts(gamer_id),
  table_name TEXT NOT NULL CHECK(table_name IN ('Equipments','Records','Relic','Currency','Info','Ability',
  'RankingPlayerDisplayInfo','RankingInfo')), columns_json TEXT NOT NULL, updated_at TEXT NOT NULL,
  UNIQUE(owner, table_name));
CREATE TABLE board_entries(board TEXT NOT NULL, owner TEXT NOT NULL REFERENCES accounts(gamer_id),
  score INTEGER NOT NULL, extra TEXT NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY(board, owner));
CREATE INDEX board_order ON board_entries(board, score DESC, updated_at);
CREATE TABLE guilds(in_date TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, master TEXT NOT NULL,
  goods_count INTEGER NOT NULL, immediate INTEGER NOT NULL, country TEXT NOT NULL, flag_color INTEGER NOT NULL,
  flag_symbol INTEGER NOT NULL, level INTEGER NOT NULL, description TEXT NOT NULL, created_at TEXT NOT NULL);
CREATE TABLE guild_members(gamer_id TEXT PRIMARY KEY REFERENCES accounts(gamer_id),
  guild TEXT NOT NULL REFERENCES guilds(in_date) ON DELETE CASCADE, position TEXT NOT NULL, joined_at TEXT NOT NULL);
CREATE TABLE guild_applications(gamer_id TEXT NOT NULL, guild TEXT NOT NULL REFERENCES guilds(in_date)
  ON DELETE CASCADE, applied_at TEXT NOT NULL, PRIMARY KEY(gamer_id, guild));
CREATE TABLE posts(in_date TEXT PRIMARY KEY, addressee TEXT REFERENCES accounts(gamer_id), title TEXT NOT NULL,
  content TEXT NOT NULL, items_json TEXT NOT NULL, sent_date TEXT NOT NULL, expiration TEXT NOT NULL,
  author TEXT NOT NULL);
CREATE TABLE post_receipts(owner TEXT NOT NULL, post TEXT NOT NULL REFERENCES posts(in_date),
  received_at TEXT NOT NULL, PRIMARY KEY(owner, post));
CREATE TABLE coupons(code TEXT PRIMARY KEY, items_json TEXT NOT NULL, max_uses INTEGER NOT NULL,
  valid_until TEXT NOT NULL);
CREATE TABLE coupon_uses(code TEXT NOT NULL REFERENCES coupons(code), owner TEXT NOT NULL, used_at TEXT NOT NULL,
  PRIMARY KEY(code, owner));
CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql";

// Version 2: the access tokens a spent one-time code is exchanged for, each good for one login.
constexpr const char* kSchemaV2 = R"sql(
CREATE TABLE access_tokens(token_hash TEXT PRIMARY KEY, subject TEXT NOT NULL, expires_at TEXT NOT NULL);
)sql";

}  // namespace

// How each call is reached: whether it needs a session, and whether it runs while the service
// is in maintenance.
struct ServiceCore::CallEntry {
    std::string_view name;
    Handler handler;
    bool needsSession = true;
};

const std::vector<ServiceCore::CallEntry>& ServiceCore::Calls() {
    static const std::vector<CallEntry> calls = {
        {"init", &ServiceCore::Init, false},
        {"status", &ServiceCore::GetStatus, false},
        {"time", &ServiceCore::GetTime, false},
        {"userInfo", &ServiceCore::UserInfo},
        {"nickname", &ServiceCore::UpdateNickname},
        {"country", &ServiceCore::UpdateCountry},
        {"logout", &ServiceCore::Logout},
        {"getMyData", &ServiceCore::GetMyData},
        {"insert", &ServiceCore::Insert},
        {"update", &ServiceCore::Update},
        {"transaction", &ServiceCore::Transaction},
        {"insertRows", &ServiceCore::InsertRows},
        {"getOtherData", &ServiceCore::GetOtherData},
        {"leaderboardUpdate", &ServiceCore::UpdateLeaderboard},
        {"myRank", &ServiceCore::MyRank},
        {"rankPage", &ServiceCore::RankPage},
        {"myGuild", &ServiceCore::MyGuild},
        {"guildMembers", &ServiceCore::GuildMembers},
        {"guildList", &ServiceCore::GuildList},
        {"createGuild", &ServiceCore::CreateGuild},
        {"guildJoinRule", &ServiceCore::SetJoinRule},
        {"applyGuild", &ServiceCore::ApplyGuild},
        {"withdrawGuild", &ServiceCore::WithdrawGuild},
        {"guildMetadata", &ServiceCore::ChangeGuildMetadata},
        {"postList", &ServiceCore::PostList},
        {"receivePost", &ServiceCore::ReceivePost},
        {"receiveAllPosts", &ServiceCore::ReceiveAllPosts},
        {"coupon", &ServiceCore::UseCoupon},
    };
    return calls;
}

ServiceCore::ServiceCore(const std::filesystem::path& database, Clock clock, int credentialIterations)
    : clock_(std::move(clock)), credentialIterations_(credentialIterations), db_(database) {
    CreateSchema();
}

void ServiceCore::CreateSchema() {
    std::lock_guard lock(mutex_);
    SqlTransaction transaction(db_);
    SqlStatement version(db_, "PRAGMA user_version");
    version.Step();
    const std::int64_t found = version.Int(0);
    if (found > kSchemaVersion) throw SqlError("the store is of a newer version " + std::to_string(found));
    if (found < 1) db_.Exec(kSchemaV1);
    if (found < 2) db_.Exec(kSchemaV2);
    db_.Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    transaction.Commit();
}

int ServiceCore::SchemaVersion() {
    std::lock_guard lock(mutex_);
    SqlStatement version(db_, "PRAGMA user_version");
    version.Step();
    return static_cast<int>(version.Int(0));
}

std::string ServiceCore::NowText() const { return Now().ToIsoMillisecondsString(); }

std::string ServiceCore::NewInDate() const {
    // Sortable by time, with a random tail so that keys made in one millisecond differ.
    std::string key;
    for (const char c : NowText()) {
        if (c >= '0' && c <= '9') key += c;
    }
    return key + RandomHex(4);
}

ServiceReply ServiceCore::Call(std::string_view call, const json::Value& args, std::string_view token) {
    if (!args.IsObject()) return BadParameter("arguments");
    try {
        // The login calls hash credentials outside the lock, so that they do not stall the rest.
        if (call == "signup") return SignUp(args);
        if (call == "login") return CustomLogin(args);
        if (call == "exchangeCode") return ExchangeCode(args);
        if (call == "federatedLogin") return FederatedLogin(args);
        const auto entry = std::find_if(Calls().begin(), Calls().end(),
                                        [call](const CallEntry& e) { return e.name == call; });
        if (entry == Calls().end()) return NotFound("call");
        std::lock_guard lock(mutex_);
        std::optional<Session> session;
        if (entry->needsSession) {
            if (Status() == SERVER_STATUS::MAINTENANCE) {
                return ServiceReply::Fail(401, "BadUnauthorizedException", "maintenance");
            }
            session = FindSession(token);
            if (!session) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
        }
        return (this->*entry->handler)(session.value_or(Session{}), args);
    } catch (const SqlError& error) {
        engine::Log::Error("ServiceCore: ", call, ": ", error.what());
        return ServiceReply::Fail(500, "InternalServerError", "the service failed");
    }
}

std::optional<ServiceCore::Session> ServiceCore::FindSession(std::string_view token) {
    if (token.empty()) return std::nullopt;
    SqlStatement read(db_,
                      "SELECT a.gamer_id, a.in_date FROM sessions s JOIN accounts a ON a.gamer_id = s.gamer_id "
                      "WHERE s.token_hash = ? AND s.expires_at > ? AND a.blocked = 0 "
                      "AND s.device NOT IN (SELECT device FROM blocked_devices)");
    read.BindAll(Sha256Hex(token), NowText());
    if (!read.Step()) return std::nullopt;
    return Session{read.Text(0), read.Text(1)};
}

SERVER_STATUS ServiceCore::Status() {
    SqlStatement read(db_, "SELECT value FROM settings WHERE key = 'serverStatus'");
    if (!read.Step()) return SERVER_STATUS::ONLINE;
    const std::string value = read.Text(0);
    if (value == "1") return SERVER_STATUS::OFFLINE;
    if (value == "2") return SERVER_STATUS::MAINTENANCE;
    return SERVER_STATUS::ONLINE;
}

std::string ServiceCore::Nickname(std::string_view gamerId) {
    SqlStatement read(db_, "SELECT nickname FROM accounts WHERE gamer_id = ?");
    read.BindAll(gamerId);
    return read.Step() ? read.Text(0) : std::string();
}

ServiceReply ServiceCore::Init(const Session&, const json::Value&) {
    json::Value body = json::Value::EmptyObject();
    body.Add("service", Str("idle-hero"));
    body.Add("schemaVersion", Num(kSchemaVersion));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::GetStatus(const Session&, const json::Value&) {
    json::Value body = json::Value::EmptyObject();
    body.Add("serverStatus", Num(static_cast<std::int64_t>(Status())));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::GetTime(const Session&, const json::Value&) {
    json::Value body = json::Value::EmptyObject();
    body.Add("utcTime", Str(NowText()));
    return ServiceReply::Ok(std::move(body));
}

namespace {

// The device a login comes from, if the client names one.
std::optional<std::string> Device(const json::Value& args) {
    if (!args.Find("device")) return std::string("-");
    return Key(args, "device");
}

}  // namespace

ServiceReply ServiceCore::SignUp(const json::Value& args) {
    const auto id = Text(args, "id", kMaxLoginId);
    const auto credential = Text(args, "credential", kMaxCredential);
    if (!id || id->empty()) return BadParameter("customId");
    // A credential equal to its id is no secret at all.
    if (!credential || credential->size() < kMinCredential || *credential == *id) {
        return BadParameter("customPassword");
    }
    const std::string hash = HashCredential(*credential, credentialIterations_);
    if (hash.empty()) return ServiceReply::Fail(500, "InternalServerError", "the service failed");
    std::lock_guard lock(mutex_);
    if (Status() == SERVER_STATUS::MAINTENANCE) return ServiceReply::Fail(401, "BadUnauthorizedException", "maintenance");
    SqlTransaction transaction(db_);
    SqlStatement exists(db_, "SELECT 1 FROM accounts WHERE custom_id = ?");
    exists.BindAll(*id);
    if (exists.Step()) return ServiceReply::Fail(409, "DuplicatedParameterException", "duplicated customId");
    const std::string now = NowText();
    SqlStatement insert(db_,
                        "INSERT INTO accounts(gamer_id, in_date, custom_id, credential_hash, created_at, last_login) "
                        "VALUES(?, ?, ?, ?, ?, ?)");
    insert.BindAll(NewUuid(), NewInDate(), *id, hash, now, now).Run();
    transaction.Commit();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::CustomLogin(const json::Value& args) {
    const auto id = Text(args, "id", kMaxLoginId);
    const auto credential = Text(args, "credential", kMaxCredential);
    const auto device = Device(args);
    if (!device) return BadParameter("device_unique_id");
    if (!id || !credential) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad customId");
    std::string gamerId;
    std::string stored;
    {
        std::lock_guard lock(mutex_);
        SqlStatement read(db_, "SELECT gamer_id, credential_hash FROM accounts WHERE custom_id = ?");
        read.BindAll(*id);
        if (!read.Step()) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad customId");
        gamerId = read.Text(0);
        stored = read.Text(1);
    }
    if (!VerifyCredential(*credential, stored)) {
        return ServiceReply::Fail(401, "BadUnauthorizedException", "bad customPassword");
    }
    std::lock_guard lock(mutex_);
    return StartSession(gamerId, *device);
}

std::optional<std::string> ServiceCore::SpendOnce(const char* sql, std::string_view secret) {
    SqlStatement take(db_, sql);
    take.BindAll(Sha256Hex(secret), NowText());
    if (!take.Step()) return std::nullopt;
    std::string subject = take.Text(0);
    take.Run();
    return subject;
}

ServiceReply ServiceCore::ExchangeCode(const json::Value& args) {
    const auto code = Text(args, "code", 256);
    if (!code) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    const std::string token = RandomHex(32);
    if (token.empty()) return ServiceReply::Fail(500, "InternalServerError", "the service failed");
    std::lock_guard lock(mutex_);
    SqlTransaction transaction(db_);
    const std::optional<std::string> subject =
        SpendOnce("DELETE FROM access_codes WHERE code_hash = ? AND expires_at > ? RETURNING subject", *code);
    if (!subject) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    SqlStatement insert(db_, "INSERT INTO access_tokens(token_hash, subject, expires_at) VALUES(?, ?, ?)");
    insert
        .BindAll(Sha256Hex(token), *subject, (Now() + TimeSpan(0, 0, kAccessCodeMinutes, 0)).ToIsoMillisecondsString())
        .Run();
    transaction.Commit();
    json::Value body = json::Value::EmptyObject();
    body.Add("access_token", Str(token));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::FederatedLogin(const json::Value& args) {
    const auto token = Text(args, "accessToken", 256);
    const auto device = Device(args);
    if (!device) return BadParameter("device_unique_id");
    if (!token) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    std::lock_guard lock(mutex_);
    SqlTransaction transaction(db_);
    const std::optional<std::string> subject =
        SpendOnce("DELETE FROM access_tokens WHERE token_hash = ? AND expires_at > ? RETURNING subject", *token);
    if (!subject) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    SqlStatement read(db_, "SELECT gamer_id FROM accounts WHERE federated_subject = ?");
    read.BindAll(*subject);
    std::string gamerId;
    if (read.Step()) {
        gamerId = read.Text(0);
    } else {
        gamerId = NewUuid();
        const std::string now = NowText();
        SqlStatement insert(db_,
                            "INSERT INTO accounts(gamer_id, in_date, federated_subject, created_at, last_login) "
                            "VALUES(?, ?, ?, ?, ?)");
        insert.BindAll(gamerId, NewInDate(), *subject, now, now).Run();
        engine::Log::Info("ServiceCore: GPGS2로 가입함");
    }
    // The token is spent even when the login is refused.
    ServiceReply reply = StartSession(gamerId, *device);
    transaction.Commit();
    return reply;
}

ServiceReply ServiceCore::LoginRefusal(std::string_view gamerId, const std::string& device) {
    if (Status() == SERVER_STATUS::MAINTENANCE) return ServiceReply::Fail(401, "BadUnauthorizedException", "maintenance");
    SqlStatement user(db_, "SELECT blocked FROM accounts WHERE gamer_id = ?");
    user.BindAll(gamerId);
    if (user.Step() && user.Int(0) != 0) return ServiceReply::Fail(403, "ForbiddenException", "blocked user");
    SqlStatement blockedDevice(db_, "SELECT 1 FROM blocked_devices WHERE device = ?");
    blockedDevice.BindAll(device);
    if (blockedDevice.Step()) return ServiceReply::Fail(403, "ForbiddenException", "blocked device");
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::StartSession(const std::string& gamerId, const std::string& device) {
    if (ServiceReply refusal = LoginRefusal(gamerId, device); !refusal.ok()) return refusal;
    const std::string token = RandomHex(32);
    if (token.empty()) return ServiceReply::Fail(500, "InternalServerError", "the service failed");
    const DateTime now = Now();
    SqlStatement expired(db_, "DELETE FROM sessions WHERE expires_at <= ?");
    expired.BindAll(now.ToIsoMillisecondsString()).Run();
    SqlStatement insert(db_, "INSERT INTO sessions(token_hash, gamer_id, device, expires_at) VALUES(?, ?, ?, ?)");
    insert.BindAll(Sha256Hex(token), gamerId, device, (now + TimeSpan(0, kSessionHours, 0, 0)).ToIsoMillisecondsString())
        .Run();
    SqlStatement seen(db_, "UPDATE accounts SET last_login = ? WHERE gamer_id = ?");
    seen.BindAll(now.ToIsoMillisecondsString(), gamerId).Run();
    ServiceReply reply = ServiceReply::Ok();
    reply.token = token;
    return reply;
}

ServiceReply ServiceCore::UserInfo(const Session& session, const json::Value&) {
    SqlStatement read(db_, "SELECT gamer_id, nickname, in_date, country FROM accounts WHERE gamer_id = ?");
    read.BindAll(session.gamerId);
    if (!read.Step()) return NotFound("gamer");
    json::Value row = json::Value::EmptyObject();
    row.Add("gamerId", Str(read.Text(0)));
    row.Add("nickname", read.IsNull(1) ? json::Value() : Str(read.Text(1)));
    row.Add("inDate", Str(read.Text(2)));
    row.Add("countryCode", read.IsNull(3) ? json::Value() : Str(read.Text(3)));
    json::Value body = json::Value::EmptyObject();
    body.Add("row", std::move(row));
    return ServiceReply::Ok(std::move(body));
}

namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Characters, not bytes, of UTF-8 text.
std::size_t Utf8Length(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

}  // namespace

ServiceReply ServiceCore::UpdateNickname(const Session& session, const json::Value& args) {
    const json::Value* given = args.Find("nickname");
    if (!given || !given->IsString()) return BadParameter("nickname");
    const std::string nickname = Trim(given->GetString());
    if (nickname.empty()) return BadParameter("nickname is blank");
    if (Utf8Length(nickname) > kMaxNickname) return BadParameter("nickname is too long");
    if (!Text(args, "nickname", 4 * kMaxNickname + 64)) return BadParameter("nickname");
    SqlStatement taken(db_, "SELECT 1 FROM accounts WHERE nickname = ? AND gamer_id <> ?");
    taken.BindAll(nickname, session.gamerId);
    if (taken.Step()) return ServiceReply::Fail(409, "DuplicatedParameterException", "duplicated nickname");
    SqlStatement update(db_, "UPDATE accounts SET nickname = ? WHERE gamer_id = ?");
    update.BindAll(nickname, session.gamerId).Run();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::UpdateCountry(const Session& session, const json::Value& args) {
    const auto country = Text(args, "country", 64);
    if (!country) return BadParameter("country");
    SqlStatement update(db_, "UPDATE accounts SET country = ? WHERE gamer_id = ?");
    update.BindAll(*country, session.gamerId).Run();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::Logout(const Session& session, const json::Value&) {
    SqlStatement end(db_, "DELETE FROM sessions WHERE gamer_id = ?");
    end.BindAll(session.gamerId).Run();
    return ServiceReply::Ok();
}

std::string ServiceCore::IssueAccessCode(std::string_view subject) {
    const std::string code = RandomHex(16);
    if (code.empty()) return {};
    std::lock_guard lock(mutex_);
    SqlStatement insert(db_, "INSERT INTO access_codes(code_hash, subject, expires_at) VALUES(?, ?, ?)");
    insert.BindAll(Sha256Hex(code), subject, (Now() + TimeSpan(0, 0, kAccessCodeMinutes, 0)).ToIsoMillisecondsString())
        .Run();
    return code;
}

void ServiceCore::SetServerStatus(SERVER_STATUS status) {
    std::lock_guard lock(mutex_);
    SqlStatement write(db_,
                       "INSERT INTO settings(key, value) VALUES('serverStatus', ?) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    write.BindAll(std::to_string(static_cast<int>(status))).Run();
}

bool ServiceCore::BlockUser(std::string_view who, bool blocked) {
    std::lock_guard lock(mutex_);
    SqlStatement update(db_,
                        "UPDATE accounts SET blocked = ?1 WHERE gamer_id = ?2 OR custom_id = ?2 OR nickname = ?2");
    update.Bind(1, static_cast<std::int64_t>(blocked)).Bind(2, who);
    return update.Run() > 0;
}

void ServiceCore::BlockDevice(std::string_view device, bool blocked) {
    std::lock_guard lock(mutex_);
    SqlStatement write(db_, blocked ? "INSERT OR IGNORE INTO blocked_devices(device) VALUES(?)"
                                             : "DELETE FROM blocked_devices WHERE device = ?");
    write.BindAll(device).Run();
}

}  // namespace platform::backend
