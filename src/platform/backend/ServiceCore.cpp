/*
 * Answers the game's calls from one SQLite store: it sets up the store and its schema, signs
 * players up and in, and runs the handler named by each call. Reading calls run on a pooled read
 * connection; writing ones wait in a queue, and the first thread free to do so runs all that are
 * waiting in one transaction on the single writer connection. Handlers reach their connection
 * through db(), which works only inside a read scope or a write. A federated login goes from
 * one-time code to access token to session token, and the store holds only hashes of the three. A
 * separate thread checkpoints the log and makes backups, so that commits need not wait for them.
 */
#include "platform/backend/ServiceCore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/ServiceArgs.h"

namespace platform::backend {
namespace {

using namespace args;

// Counted from the login: a session started at 08:00 is refused from 20:00 on, as FindSession
// checks the end without moving it.
constexpr int kSessionHours = 12;
// Serves both steps of a federated login. A code issued at 10:00 and exchanged at 10:04 gives an
// access token that is good until 10:09.
constexpr int kAccessCodeMinutes = 5;
// Counted in characters of the trimmed nickname, so twenty letters of three bytes each fit.
constexpr std::size_t kMaxNickname = 20;
constexpr std::size_t kMaxLoginId = 64;
// Checked at sign-up alone; a login with a shorter credential simply fails to match.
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

// Version 2: the boards' index holds the whole ranking order, so that a page is read off it.
constexpr const char* kSchemaV2 = R"sql(
CREATE INDEX board_rank ON board_entries(board, score DESC, updated_at, owner);
DROP INDEX board_order;
)sql";

// Version 3: the access tokens a spent one-time code is exchanged for, each good for one login.
constexpr const char* kSchemaV3 = R"sql(
CREATE TABLE access_tokens(token_hash TEXT PRIMARY KEY, subject TEXT NOT NULL, expires_at TEXT NOT NULL);
)sql";

}  // namespace

// How each call is reached: whether it writes, and whether it needs a session (and so does not
// run while the service is in maintenance).
struct ServiceCore::CallEntry {
    // A view, so it must refer to text that outlives the table, as the literals in Calls do.
    std::string_view name;
    Handler handler;
    // Decides the connection. A handler that writes must have this set, or it runs on a pool
    // connection opened read-only and its statements fail on a file store.
    bool writes = false;
    // True unless an entry says otherwise, so a new call is closed to callers without a session by
    // default. With false the handler gets an empty Session and must not use it.
    bool needsSession = true;
};

// Built at the first use, which C++ makes safe between threads, and unchanged afterwards. The
// sign-up and login calls are not listed, as Call handles them before it looks here.
const std::vector<ServiceCore::CallEntry>& ServiceCore::Calls() {
    static const std::vector<CallEntry> calls = {
        {"init", &ServiceCore::Init, false, false},
        {"status", &ServiceCore::GetStatus, false, false},
        {"time", &ServiceCore::GetTime, false, false},
        {"userInfo", &ServiceCore::UserInfo},
        {"nickname", &ServiceCore::UpdateNickname, true},
        {"country", &ServiceCore::UpdateCountry, true},
        {"logout", &ServiceCore::Logout, true},
        {"deleteAccount", &ServiceCore::DeleteAccount, true},
        {"getMyData", &ServiceCore::GetMyData},
        {"insert", &ServiceCore::Insert, true},
        {"update", &ServiceCore::Update, true},
        {"transaction", &ServiceCore::Transaction, true},
        {"insertRows", &ServiceCore::InsertRows, true},
        {"getOtherData", &ServiceCore::GetOtherData},
        {"leaderboardUpdate", &ServiceCore::UpdateLeaderboard, true},
        {"myRank", &ServiceCore::MyRank},
        {"rankPage", &ServiceCore::RankPage},
        {"myGuild", &ServiceCore::MyGuild},
        {"guildMembers", &ServiceCore::GuildMembers},
        {"guildList", &ServiceCore::GuildList},
        {"createGuild", &ServiceCore::CreateGuild, true},
        {"guildJoinRule", &ServiceCore::SetJoinRule, true},
        {"applyGuild", &ServiceCore::ApplyGuild, true},
        {"withdrawGuild", &ServiceCore::WithdrawGuild, true},
        {"guildMetadata", &ServiceCore::ChangeGuildMetadata, true},
        {"postList", &ServiceCore::PostList},
        {"receivePost", &ServiceCore::ReceivePost, true},
        {"receiveAllPosts", &ServiceCore::ReceiveAllPosts, true},
        {"coupon", &ServiceCore::UseCoupon, true},
    };
    return calls;
}

namespace {

// One per thread, so reads running side by side each see their own connection. Null outside a
// scope, which db() turns into an exception.
thread_local SqlDatabase* current = nullptr;

// Points db() at a connection for the rest of the scope.
class UseConnection {
public:
    // Keeps what was current before, so that scopes may nest and each puts back the one around it.
    explicit UseConnection(SqlDatabase& db) : previous_(std::exchange(current, &db)) {}
    ~UseConnection() { current = previous_; }
    UseConnection(const UseConnection&) = delete;
    UseConnection& operator=(const UseConnection&) = delete;

private:
    SqlDatabase* previous_;
};

}  // namespace

// A write waiting for its batch: what it runs, and how it came out.
struct ServiceCore::WriteJob {
    // A reference is enough, and so is the queue's pointer to the job: both live on the stack of
    // the thread in Write, which does not leave before done is set.
    const std::function<void()>& work;
    // Filled by the thread that runs the batch and thrown again by the thread that asked for the
    // write.
    std::exception_ptr error;
    // Read and set under queueMutex_.
    bool done = false;
};

// A read connection of the pool for the scope, or the memory store's only connection.
class ServiceCore::ReadScope {
public:
    explicit ReadScope(ServiceCore& core) : core_(core) {
        if (core_.path_.empty()) {
            // A second connection to a memory store would open another, empty database, so reads
            // share the writer and lock it for the whole scope. The mutex is not recursive: a
            // write started on this thread inside the scope would never get it.
            memoryLock_ = std::unique_lock(core_.writerMutex_);
            use_.emplace(*core_.writer_);
            return;
        }
        {
            std::lock_guard lock(core_.readersMutex_);
            if (!core_.readers_.empty()) {
                reader_ = std::move(core_.readers_.back());
                core_.readers_.pop_back();
            }
        }
        // Opened outside the pool's lock, so that a slow open does not hold up other reads. The
        // pool grows to the largest number of reads that ran at once.
        if (!reader_) reader_ = std::make_unique<SqlDatabase>(core_.path_, SqlDatabase::Access::ReadOnly);
        use_.emplace(*reader_);
        // One snapshot for the whole call, and one lock of the log rather than one a statement.
        reader_->Exec("BEGIN");
    }
    ~ReadScope() {
        // Before the connection goes back to the pool, so that this thread cannot reach it through
        // db() once another thread has taken it.
        use_.reset();
        // The memory store has no reader to return; its lock is released with memoryLock_.
        if (!reader_) return;
        try {
            reader_->Exec("COMMIT");
        } catch (const SqlError&) {
            // A connection that cannot end its read is not given back.
            return;
        }
        std::lock_guard lock(core_.readersMutex_);
        core_.readers_.push_back(std::move(reader_));
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    ServiceCore& core_;
    std::unique_lock<std::mutex> memoryLock_;
    std::unique_ptr<SqlDatabase> reader_;
    // Declared last and so destroyed first: when BEGIN throws, db() stops pointing at the
    // connection before that connection is closed.
    std::optional<UseConnection> use_;
};

// The order matters: the file is settled before it is opened, the clock is set before the schema
// step may ask for the time, and the thread starts last, when the members it uses are ready and
// nothing after it can throw and leave it unjoined.
ServiceCore::ServiceCore(const std::filesystem::path& database, Clock clock, int credentialIterations,
                         StoreBackup backup)
    : path_(database), clock_(std::move(clock)), credentialIterations_(credentialIterations), backup_(backup) {
    ConfigureSqlite();
    if (!path_.empty()) origin_ = PrepareStore(path_);
    if (origin_ == StoreOrigin::Unusable) {
        throw SqlError(path_.string() + " cannot be read and has no usable backup; it is left as it is");
    }
    // The syncs of making a new store one step at a time would guard nothing yet.
    if (origin_ == StoreOrigin::Created) BuildNewStore();
    writer_ = std::make_unique<SqlDatabase>(path_);
    // Through Write, so that db() has a connection and the schema steps are stored together or not
    // at all. A failure is thrown again here and the construction fails.
    Write([this] { CreateSchema(); });
    if (!path_.empty()) {
        // A checkpoint in a commit would hold every writer waiting behind it for its syncs.
        writer_->Exec("PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=16777216");
        // A damaged or missing backup is made good at once, not at the next write; the
        // checkpointer does it, so that the start does not wait for its copy and syncs.
        if (backup_ == StoreBackup::AfterEachWrite) backupWanted_ = BackupWanted::IfUnusable;
        checkpointer_ = std::thread([this] { Checkpoints(); });
    }
}

// Tells the checkpointer to stop, does a checkpoint of its own meanwhile, then joins. The join
// must come before the members go, as the thread uses them to its end.
ServiceCore::~ServiceCore() {
    {
        // Set under the mutex that the wait tests it with, so the wake-up cannot fall between the
        // test and the sleep.
        std::lock_guard lock(checkpointMutex_);
        stopping_ = true;
    }
    checkpointWake_.notify_all();
    // A memory store never started the thread.
    if (!checkpointer_.joinable()) return;
    // The close's checkpoint and its syncs, done while the checkpointer makes its last backup
    // instead of after it; what a checkpointer's own round keeps busy is left to the close.
    sqlite3_wal_checkpoint_v2(writer_->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    checkpointer_.join();
}

// Runs on a connection of its own. Each round waits, takes the requests under the mutex, and does
// the slow work without it. A wait that passes 200 ms with no request leads to a checkpoint; one
// ended by a backup request or the stop does not.
void ServiceCore::Checkpoints() {
    constexpr auto kEvery = std::chrono::milliseconds(200);
    // About 256 MB of log: a busy server gets there in seconds, and each start-over holds its
    // writers back for a moment.
    constexpr std::int64_t kRestartFrames = 65536;
    // How long a start-over waits for the readers, holding writers back meanwhile; the next
    // round tries again.
    constexpr int kRestartWaitMs = 20;
    try {
        SqlDatabase db(path_);
        // Holds for the whole connection, so also for the backups made through it.
        sqlite3_busy_timeout(db.handle(), kRestartWaitMs);
        std::unique_lock lock(checkpointMutex_);
        while (true) {
            // True when the predicate holds, false when the time ran out; a wake-up without cause
            // goes back to waiting.
            const bool woken = checkpointWake_.wait_for(
                lock, kEvery, [this] { return stopping_ || backupWanted_ != BackupWanted::No; });
            // Cleared before the copy starts, not after it: a write committed during the copy sets
            // it again and is covered by the next round.
            const BackupWanted wanted = std::exchange(backupWanted_, BackupWanted::No);
            // Read under the same lock as the request, so a backup asked for before the stop is
            // still made before the loop ends.
            const bool stop = stopping_;
            // A writer asking for a backup needs this mutex and would otherwise wait for the copy.
            lock.unlock();
            // A copy of everything committed so far: writes that came while an earlier copy
            // was made share the next one.
            if (wanted == BackupWanted::Yes || (wanted == BackupWanted::IfUnusable && !HasUsableBackup(path_))) {
                BackUpStore(db.handle(), path_);
            }
            if (stop) break;
            if (!woken) {
                // Copies what no reader still needs; never waits for a reader or a writer.
                SqlStatement passive(db, "PRAGMA wal_checkpoint(PASSIVE)");
                const std::int64_t frames = passive.Step() ? passive.Int(1) : 0;
                passive.Run();
                // With reads always under way the log is never started over by itself and grows
                // without end: this waits until the readers are done with it, holding writers
                // back for that moment.
                if (frames > kRestartFrames) db.Exec("PRAGMA wal_checkpoint(RESTART)");
            }
            lock.lock();
        }
    } catch (const SqlError& error) {
        engine::Log::Error("ServiceCore: checkpoints stopped: ", error.what());
        // The lock taken in the try block was released when the exception left it, so taking the
        // mutex here does not block on itself.
        std::lock_guard lock(checkpointMutex_);
        // From now on BackUpSoon makes the copies on the writer's thread.
        checkpointerGone_ = true;
    }
}

// Called by RunBatch while it holds writerMutex_, which is what lets the copy without a
// checkpointer use the writer's connection.
void ServiceCore::BackUpSoon() {
    {
        std::lock_guard lock(checkpointMutex_);
        if (!checkpointerGone_) {
            // Replaces a pending IfUnusable as well, since there is now something new to copy.
            backupWanted_ = BackupWanted::Yes;
            checkpointWake_.notify_all();
            return;
        }
    }
    // With no checkpointer the write waits for its own copy, as it must still be backed up.
    BackUpStore(writer_->handle(), path_);
}

SqlDatabase& ServiceCore::db() {
    // A logic_error, not an SqlError, so Call does not turn this programming mistake into a reply
    // of 500.
    if (!current) throw std::logic_error("ServiceCore: a statement outside a call");
    return *current;
}

// Returns once the write is committed, or throws what made it fail. Say A's batch is running while
// B, C and D queue up: when it ends, the first of them to wake runs all three in one transaction,
// and the other two find theirs done. Must not be called from inside a work, which would wait for
// the batch it is part of.
void ServiceCore::Write(const std::function<void()>& work) {
    WriteJob job{work, nullptr, false};
    std::unique_lock lock(queueMutex_);
    queue_.push_back(&job);
    // The first writer to find no batch running runs every write waiting, its own among them.
    while (!job.done) {
        if (writing_) {
            batchDone_.wait(lock);
            continue;
        }
        writing_ = true;
        // Takes the whole queue. This thread's own job is in it, as it is not done and no batch is
        // running.
        std::vector<WriteJob*> batch = std::exchange(queue_, {});
        // New writers can queue during the batch and form the next one.
        lock.unlock();
        RunBatch(batch);
        lock.lock();
        for (WriteJob* done : batch) done->done = true;
        writing_ = false;
        // Wakes all: the writers of this batch have to return, and one of those still queued has
        // to run the next.
        batchDone_.notify_all();
    }
    if (job.error) std::rethrow_exception(job.error);
}

// What fails inside the transaction is put into the jobs and not thrown, as this thread runs the
// writes of other callers too and each must get its own result.
void ServiceCore::RunBatch(const std::vector<WriteJob*>& batch) {
    std::lock_guard lock(writerMutex_);
    const UseConnection use(*writer_);
    // Counts the rows changed on this connection so far. A batch that changed none, such as a lone
    // nickname refused as taken, needs no backup.
    const int changesBefore = sqlite3_total_changes(writer_->handle());
    try {
        // One commit, with its syncs, for the whole batch instead of one for each write.
        SqlTransaction transaction(*writer_);
        for (WriteJob* job : batch) {
            // Each write is undone on its own when it fails, the others go on.
            SqlTransaction own(*writer_);
            try {
                job->work();
                own.Commit();
            } catch (...) {
                job->error = std::current_exception();
            }
            // Some failures take the whole transaction back with them, the others' writes too.
            if (sqlite3_get_autocommit(writer_->handle()) != 0) throw SqlError("the batch of writes was rolled back");
        }
        // Nothing is stored until this succeeds. When it fails, writes whose own work went well
        // fail as well.
        transaction.Commit();
    } catch (...) {
        // Nothing of the batch is stored: each of its writes fails.
        for (WriteJob* job : batch) {
            // A write that failed by itself keeps its own reason. Of three writes where the second
            // breaks a constraint, only the second carries an error and the others are stored; if
            // the commit then fails, the first and third get the commit's error.
            if (!job->error) job->error = std::current_exception();
        }
        return;
    }
    if (backup_ == StoreBackup::AfterEachWrite && !path_.empty() &&
        sqlite3_total_changes(writer_->handle()) != changesBefore) {
        BackUpSoon();
    }
}

namespace {

// A statement of one value, done with before the schema changes.
std::int64_t Single(SqlDatabase& db, const char* sql) {
    SqlStatement read(db, sql);
    read.Step();
    return read.Int(0);
}

}  // namespace

// Brings a store up step by step from the version it has. A new file reads as 0 and gets every
// step; a store at 1 skips kSchemaV1 and gets the later ones. Needs a transaction around it, so
// that a failed step leaves the old version with its old tables.
void ServiceCore::CreateSchema() {
    const std::int64_t found = Single(db(), "PRAGMA user_version");
    // Before any statement that writes, so a store this code does not understand stays as it was.
    if (found > kSchemaVersion) throw SqlError("the store is of a newer version " + std::to_string(found));
    if (found < 1) {
        // Both old tables must be there, hence the 2. Their names differ from those in kSchemaV1,
        // so old and new can stand side by side during the move.
        const bool singlePlayer =
            Single(db(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('account', 'rows')") ==
            2;
        // Ahead of the move, which inserts into the accounts and user_rows made here.
        db().Exec(kSchemaV1);
        if (singlePlayer) MoveSinglePlayerStore();
    }
    if (found < 2) db().Exec(kSchemaV2);
    if (found < 3) db().Exec(kSchemaV3);
    // A store of this version is left unwritten: setting it again would commit to the log.
    if (found != kSchemaVersion) db().Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
}

// The store of the older single-player service: its one account becomes the account of the
// sign-in on this machine, with its rows; rows of tables the service does not know stay out.
void ServiceCore::MoveSinglePlayerStore() {
    std::optional<std::string> gamerId;
    std::optional<std::string> nickname;
    {
        // The inner scope finishes this read before the table is dropped below; SQLite refuses to
        // drop a table that a statement is still reading.
        SqlStatement account(db(), "SELECT gamerId, nickname FROM account LIMIT 1");
        if (account.Step()) {
            gamerId = account.Text(0);
            // A missing nickname stays absent rather than becoming empty text, which the UNIQUE
            // column would let only one account have.
            if (!account.IsNull(1)) nickname = account.Text(1);
        }
    }
    if (gamerId) {
        const std::string now = NowText();
        SqlStatement insert(
            db(),
            "INSERT INTO accounts(gamer_id, in_date, federated_subject, nickname, created_at, last_login) "
            "VALUES(?, ?, ?, ?, ?, ?)");
        // No custom_id and no credential: this account is reached by a federated login whose
        // subject is kLocalSubject.
        insert.BindAll(*gamerId, NewInDate(), kLocalSubject, nickname, now, now).Run();
        // A row of a table the service does not know breaks the table check and is skipped.
        SqlStatement rows(db(),
                          "INSERT OR IGNORE INTO user_rows(in_date, owner, table_name, columns_json, updated_at) "
                          "SELECT ?1 || lower(hex(randomblob(4))), ?2, tableName, columns, updatedAt FROM rows");
        // All rows share one time stamp, and the random tail, drawn anew for each row, keeps their
        // keys apart. Skipped rows are not in the result: with nine rows, one of them of an
        // unknown table, moved is 8 and the warning reports 1.
        const int moved = rows.BindAll(InDateStamp(), *gamerId).Run();
        const std::int64_t all = Single(db(), "SELECT count(*) FROM rows");
        if (all != moved) engine::Log::Warning("ServiceCore: ", all - moved, " rows of unknown tables left out");
    }
    // In the same transaction as the copy, so a failure on the way leaves the old tables in place.
    db().Exec("DROP TABLE account; DROP TABLE rows;");
    engine::Log::Info("ServiceCore: the single-player store now has schema version ", kSchemaVersion);
}

// Builds the store in a file of its own with syncs off, then moves it into place. The constructor
// does not need the result: CreateSchema runs on path_ afterwards either way and does whatever is
// still missing.
bool ServiceCore::BuildNewStore() {
    const auto fresh = StartNewStore(path_);
    if (!fresh) return false;
    try {
        {
            // This scope closes the connection before the file is moved.
            SqlDatabase built(*fresh, SqlDatabase::Access::ReadWrite, SqlDatabase::Sync::Off);
            {
                // The transaction has to be over before the checkpoint, which cannot run inside
                // one.
                const UseConnection use(built);
                SqlTransaction transaction(built);
                CreateSchema();
                transaction.Commit();
            }
            // Everything into the file itself, which is all that moves.
            built.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        if (InstallNewStore(path_)) return true;
    } catch (const SqlError&) {
        // Made where it is instead, with that way's errors.
    }
    DiscardNewStore(path_);
    return false;
}

// Reads the version from the store itself, where Init reports the one this code is written for.
int ServiceCore::SchemaVersion() {
    ReadScope read(*this);
    return static_cast<int>(Single(db(), "PRAGMA user_version"));
}

// SQL compares these times as text, which works because the year comes first and the width is
// fixed. Times stored for such a comparison must all have this format.
std::string ServiceCore::NowText() const { return Now().ToIsoMillisecondsString(); }

// Keeps only the digits: a time part of 07:08:09.123 becomes 070809123. The order by time
// survives.
std::string ServiceCore::InDateStamp() const {
    std::string stamp;
    for (const char c : NowText()) {
        if (c >= '0' && c <= '9') stamp += c;
    }
    return stamp;
}

// Sortable by time, with a random tail so that keys made in one millisecond differ.
std::string ServiceCore::NewInDate() const { return InDateStamp() + RandomHex(4); }

// Finds the call, checks maintenance and session on a read connection, then runs the handler there
// or, for a call that writes, through Written. Failures of the store are logged in full, while the
// client gets a fixed text.
ServiceReply ServiceCore::Call(std::string_view call, const json::Value& args, std::string_view token) {
    if (!args.IsObject()) return BadParameter("arguments");
    try {
        // The login calls hash credentials outside the lock, so that they do not stall the rest.
        if (call == "signup") return SignUp(args);
        // The calls compared by name here pass by the checks below. Sign-up looks at maintenance
        // itself, and both logins leave it to StartSession.
        if (call == "login") return CustomLogin(args);
        if (call == "exchangeCode") return ExchangeCode(args);
        if (call == "federatedLogin") return FederatedLogin(args);
        const auto entry = std::find_if(Calls().begin(), Calls().end(),
                                        [call](const CallEntry& e) { return e.name == call; });
        if (entry == Calls().end()) return NotFound("call");
        std::optional<Session> session;
        // Captures session by reference, so it sees the one found below although it is defined
        // before it.
        const auto run = [&] { return (this->*entry->handler)(session.value_or(Session{}), args); };
        {
            // The scope must end before Written: with a memory store it holds the writer's mutex,
            // and the write would wait for it forever.
            ReadScope read(*this);
            if (entry->needsSession) {
                // Ahead of the session check, so a client whose token has run out is still told
                // about the maintenance.
                if (Status() == SERVER_STATUS::MAINTENANCE) {
                    return ServiceReply::Fail(401, "BadUnauthorizedException", "maintenance");
                }
                session = FindSession(token);
                if (!session) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
            }
            // A reading call runs in the same snapshot its session was checked in.
            if (!entry->writes) return run();
        }
        return Written<ServiceReply>(run);
    } catch (const SqlError& error) {
        engine::Log::Error("ServiceCore: ", call, ": ", error.what());
        return ServiceReply::Fail(500, "InternalServerError", "the service failed");
    }
}

// One query covers the expiry, the blocked account and the blocked device, so a block takes effect
// at the next call without any session being deleted. At the very moment of expires_at the session
// is already over.
std::optional<ServiceCore::Session> ServiceCore::FindSession(std::string_view token) {
    if (token.empty()) return std::nullopt;
    SqlStatement read(db(),
                      "SELECT a.gamer_id, a.in_date FROM sessions s JOIN accounts a ON a.gamer_id = s.gamer_id "
                      "WHERE s.token_hash = ? AND s.expires_at > ? AND a.blocked = 0 "
                      "AND NOT EXISTS (SELECT 1 FROM blocked_devices d WHERE d.device = s.device)");
    read.BindAll(Sha256Hex(token), NowText());
    if (!read.Step()) return std::nullopt;
    return Session{read.Text(0), read.Text(1)};
}

// The texts compared are the numbers that SetServerStatus stores. No row, or a value other than
// these two, counts as online.
SERVER_STATUS ServiceCore::Status() {
    SqlStatement read(db(), "SELECT value FROM settings WHERE key = 'serverStatus'");
    if (!read.Step()) return SERVER_STATUS::ONLINE;
    const std::string value = read.Text(0);
    if (value == "1") return SERVER_STATUS::OFFLINE;
    if (value == "2") return SERVER_STATUS::MAINTENANCE;
    return SERVER_STATUS::ONLINE;
}

std::string ServiceCore::Nickname(std::string_view gamerId) {
    SqlStatement read(db(), "SELECT nickname FROM accounts WHERE gamer_id = ?");
    read.BindAll(gamerId);
    return read.Step() ? read.Text(0) : std::string();
}

ServiceReply ServiceCore::Init(const Session&, const json::Value&) {
    json::Value body = json::Value::EmptyObject();
    body.Add("service", Str("idle-hero"));
    body.Add("schemaVersion", Num(kSchemaVersion));
    return ServiceReply::Ok(std::move(body));
}

// Needs no session, so clients can ask for it during maintenance too.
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
    // Sessions need a device, so a client that names none gets a dash. One that is named but not
    // accepted by Key gives no value, and the login is refused.
    if (!args.Find("device")) return std::string("-");
    return Key(args, "device");
}

}  // namespace

// Creates the account only; the reply has no token, and the client logs in afterwards.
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
    return Written<ServiceReply>([&] {
        if (Status() == SERVER_STATUS::MAINTENANCE) {
            return ServiceReply::Fail(401, "BadUnauthorizedException", "maintenance");
        }
        // Writes run one after another, so no other sign-up can take the id between this check and
        // the insert. Without the check a duplicate would break the UNIQUE column and come out as
        // 500 instead of 409.
        SqlStatement exists(db(), "SELECT 1 FROM accounts WHERE custom_id = ?");
        exists.BindAll(*id);
        if (exists.Step()) return ServiceReply::Fail(409, "DuplicatedParameterException", "duplicated customId");
        const std::string now = NowText();
        SqlStatement insert(
            db(),
            "INSERT INTO accounts(gamer_id, in_date, custom_id, credential_hash, created_at, last_login) "
            "VALUES(?, ?, ?, ?, ?, ?)");
        insert.BindAll(NewUuid(), NewInDate(), *id, hash, now, now).Run();
        return ServiceReply::Ok();
    });
}

// Reads the stored hash, verifies it, then starts the session in a write.
ServiceReply ServiceCore::CustomLogin(const json::Value& args) {
    const auto id = Text(args, "id", kMaxLoginId);
    const auto credential = Text(args, "credential", kMaxCredential);
    const auto device = Device(args);
    if (!device) return BadParameter("device_unique_id");
    // An id that is too long gets the same answer as one that does not exist.
    if (!id || !credential) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad customId");
    std::string gamerId;
    std::string stored;
    {
        // Ends before the slow verification, so neither a pool connection nor the memory store's
        // lock is held during it.
        ReadScope scope(*this);
        SqlStatement read(db(), "SELECT gamer_id, credential_hash FROM accounts WHERE custom_id = ?");
        read.BindAll(*id);
        if (!read.Step()) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad customId");
        gamerId = read.Text(0);
        stored = read.Text(1);
    }
    if (!VerifyCredential(*credential, stored)) {
        return ServiceReply::Fail(401, "BadUnauthorizedException", "bad customPassword");
    }
    // Blocks are checked in there, after the credential: a wrong one gets the 401 even for a
    // blocked account.
    return Written<ServiceReply>([&] { return StartSession(gamerId, *device); });
}

// The statement must take the hash and the current time in this order and return the subject.
// Finding and deleting are one step, so a second use finds nothing; an expired secret gives
// nothing either. Should the surrounding write fail, the deletion is undone and the secret can be
// used again.
std::optional<std::string> ServiceCore::SpendOnce(const char* sql, std::string_view secret) {
    SqlStatement take(db(), sql);
    take.BindAll(Sha256Hex(secret), NowText());
    if (!take.Step()) return std::nullopt;
    // Copied out before the statement is carried on past its row.
    std::string subject = take.Text(0);
    take.Run();
    return subject;
}

ServiceReply ServiceCore::ExchangeCode(const json::Value& args) {
    const auto code = Text(args, "code", 256);
    if (!code) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    // Made before the write, so a failure to get random bytes does not cost the client its code.
    const std::string token = RandomHex(32);
    if (token.empty()) return ServiceReply::Fail(500, "InternalServerError", "the service failed");
    return Written<ServiceReply>([&] {
        const std::optional<std::string> subject =
            SpendOnce("DELETE FROM access_codes WHERE code_hash = ? AND expires_at > ? RETURNING subject", *code);
        if (!subject) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
        SqlStatement insert(db(), "INSERT INTO access_tokens(token_hash, subject, expires_at) VALUES(?, ?, ?)");
        insert
            .BindAll(Sha256Hex(token), *subject,
                     (Now() + TimeSpan(0, 0, kAccessCodeMinutes, 0)).ToIsoMillisecondsString())
            .Run();
        json::Value body = json::Value::EmptyObject();
        // The only place the token appears in plain form; the next login is matched by its hash.
        body.Add("access_token", Str(token));
        return ServiceReply::Ok(std::move(body));
    });
}

ServiceReply ServiceCore::FederatedLogin(const json::Value& args) {
    const auto token = Text(args, "accessToken", 256);
    const auto device = Device(args);
    // Before the token is spent, so a malformed request does not use it up.
    if (!device) return BadParameter("device_unique_id");
    if (!token) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
    return Written<ServiceReply>([&] {
        const std::optional<std::string> subject =
            SpendOnce("DELETE FROM access_tokens WHERE token_hash = ? AND expires_at > ? RETURNING subject", *token);
        if (!subject) return ServiceReply::Fail(401, "BadUnauthorizedException", "bad accessToken");
        SqlStatement read(db(), "SELECT gamer_id FROM accounts WHERE federated_subject = ?");
        read.BindAll(*subject);
        std::string gamerId;
        if (read.Step()) {
            gamerId = read.Text(0);
        } else {
            // The first login of a subject is also its sign-up. A refusal afterwards is returned
            // and not thrown, so the new account is stored even then.
            gamerId = NewUuid();
            const std::string now = NowText();
            SqlStatement insert(db(),
                                "INSERT INTO accounts(gamer_id, in_date, federated_subject, created_at, last_login) "
                                "VALUES(?, ?, ?, ?, ?)");
            insert.BindAll(gamerId, NewInDate(), *subject, now, now).Run();
            engine::Log::Info("ServiceCore: GPGS2로 가입함");
        }
        // The token is spent even when the login is refused.
        return StartSession(gamerId, *device);
    });
}

// An Ok reply means that nothing stands against the login. Maintenance comes first and gives 401;
// a blocked account or device gives 403.
ServiceReply ServiceCore::LoginRefusal(std::string_view gamerId, const std::string& device) {
    if (Status() == SERVER_STATUS::MAINTENANCE) return ServiceReply::Fail(401, "BadUnauthorizedException", "maintenance");
    SqlStatement user(db(), "SELECT blocked FROM accounts WHERE gamer_id = ?");
    user.BindAll(gamerId);
    if (user.Step() && user.Int(0) != 0) return ServiceReply::Fail(403, "ForbiddenException", "blocked user");
    SqlStatement blockedDevice(db(), "SELECT 1 FROM blocked_devices WHERE device = ?");
    blockedDevice.BindAll(device);
    if (blockedDevice.Step()) return ServiceReply::Fail(403, "ForbiddenException", "blocked device");
    return ServiceReply::Ok();
}

// Must run inside a write. Older sessions of the account stay valid, as the table is keyed by
// token and not by player.
ServiceReply ServiceCore::StartSession(const std::string& gamerId, const std::string& device) {
    if (ServiceReply refusal = LoginRefusal(gamerId, device); !refusal.ok()) return refusal;
    const std::string token = RandomHex(32);
    if (token.empty()) return ServiceReply::Fail(500, "InternalServerError", "the service failed");
    const DateTime now = Now();
    // Clears the ended sessions of all players at each login, which keeps the table from filling
    // up with them. The comparison is the exact opposite of the one in FindSession, so no session
    // still in use is removed.
    SqlStatement expired(db(), "DELETE FROM sessions WHERE expires_at <= ?");
    expired.BindAll(now.ToIsoMillisecondsString()).Run();
    SqlStatement insert(db(), "INSERT INTO sessions(token_hash, gamer_id, device, expires_at) VALUES(?, ?, ?, ?)");
    insert.BindAll(Sha256Hex(token), gamerId, device, (now + TimeSpan(0, kSessionHours, 0, 0)).ToIsoMillisecondsString())
        .Run();
    SqlStatement seen(db(), "UPDATE accounts SET last_login = ? WHERE gamer_id = ?");
    seen.BindAll(now.ToIsoMillisecondsString(), gamerId).Run();
    ServiceReply reply = ServiceReply::Ok();
    // The client gets the token itself, while the row above has its hash.
    reply.token = token;
    return reply;
}

ServiceReply ServiceCore::UserInfo(const Session& session, const json::Value&) {
    SqlStatement read(db(), "SELECT gamer_id, nickname, in_date, country FROM accounts WHERE gamer_id = ?");
    read.BindAll(session.gamerId);
    if (!read.Step()) return NotFound("gamer");
    json::Value row = json::Value::EmptyObject();
    row.Add("gamerId", Str(read.Text(0)));
    // Null tells the client that no nickname has been set yet.
    row.Add("nickname", read.IsNull(1) ? json::Value() : Str(read.Text(1)));
    row.Add("inDate", Str(read.Text(2)));
    row.Add("countryCode", read.IsNull(3) ? json::Value() : Str(read.Text(3)));
    json::Value body = json::Value::EmptyObject();
    body.Add("row", std::move(row));
    return ServiceReply::Ok(std::move(body));
}

namespace {

// Takes off spaces and tabs at both ends, no other white space. In two spaces, "a b" and a tab,
// first is 2 and the last kept index 4, so 4 - 2 + 1 = 3 characters remain.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Characters, not bytes, of UTF-8 text.
std::size_t Utf8Length(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. The two bytes 0xC3 0xA9
    // are one character: the first masks to 0xC0 and counts, the second to 0x80 and does not.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

}  // namespace

// Blank and too long are tested before the general check, so that the client gets the more exact
// message.
ServiceReply ServiceCore::UpdateNickname(const Session& session, const json::Value& args) {
    const json::Value* given = args.Find("nickname");
    if (!given || !given->IsString()) return BadParameter("nickname");
    const std::string nickname = Trim(given->GetString());
    if (nickname.empty()) return BadParameter("nickname is blank");
    if (Utf8Length(nickname) > kMaxNickname) return BadParameter("nickname is too long");
    // Looks at the text as it was sent, before trimming. The limit is 4 * 20 + 64 = 144: twenty
    // characters of up to four bytes, and 64 more for the blanks around them.
    if (!Text(args, "nickname", 4 * kMaxNickname + 64)) return BadParameter("nickname");
    // The player's own row is left out, so sending the same nickname again succeeds.
    SqlStatement taken(db(), "SELECT 1 FROM accounts WHERE nickname = ? AND gamer_id <> ?");
    taken.BindAll(nickname, session.gamerId);
    if (taken.Step()) return ServiceReply::Fail(409, "DuplicatedParameterException", "duplicated nickname");
    SqlStatement update(db(), "UPDATE accounts SET nickname = ? WHERE gamer_id = ?");
    update.BindAll(nickname, session.gamerId).Run();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::UpdateCountry(const Session& session, const json::Value& args) {
    const auto country = Text(args, "country", 64);
    if (!country) return BadParameter("country");
    SqlStatement update(db(), "UPDATE accounts SET country = ? WHERE gamer_id = ?");
    update.BindAll(*country, session.gamerId).Run();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::Logout(const Session& session, const json::Value&) {
    // By player and not by token, so this ends the sessions on all of the player's devices.
    SqlStatement end(db(), "DELETE FROM sessions WHERE gamer_id = ?");
    end.BindAll(session.gamerId).Run();
    return ServiceReply::Ok();
}

ServiceReply ServiceCore::DeleteAccount(const Session& session, const json::Value& args) {
    // A failure returned below does not throw, so the write around it would still commit; leaving
    // without Commit undoes what was done up to there.
    SqlTransaction transaction(db());
    // Out of the guild first, so that it is handed on or dissolved as when leaving it.
    if (GuildOf(session.gamerId)) {
        const ServiceReply left = WithdrawGuild(session, args);
        if (!left.ok()) return left;
    }
    // Rows that refer to others go first: receipts before the posts they name, and the account
    // last of all. Posts without an addressee stay.
    for (const char* sql :
         {"DELETE FROM guild_applications WHERE gamer_id = ?", "DELETE FROM user_rows WHERE owner = ?",
          "DELETE FROM board_entries WHERE owner = ?", "DELETE FROM post_receipts WHERE owner = ?",
          "DELETE FROM posts WHERE addressee = ?", "DELETE FROM coupon_uses WHERE owner = ?",
          "DELETE FROM sessions WHERE gamer_id = ?", "DELETE FROM accounts WHERE gamer_id = ?"}) {
        SqlStatement remove(db(), sql);
        remove.BindAll(session.gamerId).Run();
    }
    transaction.Commit();
    return ServiceReply::Ok();
}

// Returns the plain code once its hash is committed, or empty text when no random bytes were to be
// had. Errors of the store are thrown to the caller, as Call is not involved.
std::string ServiceCore::IssueAccessCode(std::string_view subject) {
    const std::string code = RandomHex(16);
    if (code.empty()) return {};
    Write([&] {
        SqlStatement insert(db(), "INSERT INTO access_codes(code_hash, subject, expires_at) VALUES(?, ?, ?)");
        insert
            .BindAll(Sha256Hex(code), subject,
                     (Now() + TimeSpan(0, 0, kAccessCodeMinutes, 0)).ToIsoMillisecondsString())
            .Run();
    });
    return code;
}

void ServiceCore::SetServerStatus(SERVER_STATUS status) {
    Write([&] {
        // The first change of status inserts the row and later ones overwrite it. The enum's
        // number is stored as text, the form Status compares with.
        SqlStatement write(db(),
                           "INSERT INTO settings(key, value) VALUES('serverStatus', ?) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        write.BindAll(std::to_string(static_cast<int>(status))).Run();
    });
}

// Takes a gamer id, a custom id or a nickname, and returns whether an account matched, also when
// it already was in the wanted state. Sessions are kept but refused while the block lasts; after
// unblocking, one that has not run out works again.
bool ServiceCore::BlockUser(std::string_view who, bool blocked) {
    return Written<bool>([&] {
        SqlStatement update(db(),
                            "UPDATE accounts SET blocked = ?1 WHERE gamer_id = ?2 OR custom_id = ?2 OR nickname = ?2");
        update.Bind(1, static_cast<std::int64_t>(blocked)).Bind(2, who);
        return update.Run() > 0;
    });
}

// Can be repeated in both directions: blocking twice ignores the second row, and unblocking a
// device that is not listed deletes nothing. The device need not have logged in before.
void ServiceCore::BlockDevice(std::string_view device, bool blocked) {
    Write([&] {
        SqlStatement write(db(), blocked ? "INSERT OR IGNORE INTO blocked_devices(device) VALUES(?)"
                                         : "DELETE FROM blocked_devices WHERE device = ?");
        write.BindAll(device).Run();
    });
}

}  // namespace platform::backend
