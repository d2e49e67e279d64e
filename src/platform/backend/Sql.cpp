/*
 * Wraps SQLite connections, prepared statements and transactions in objects that clean up in their
 * destructors and report failures as SqlError. A statement borrows its compiled form from the
 * connection's idle pool, is bound and stepped, and goes back to the pool when destroyed. Every
 * statement must therefore be gone before its database, whose destructor finalizes only the idle
 * ones before closing. Transactions run as plain SQL on the same connection and nest through
 * savepoints.
 */
#include "platform/backend/Sql.h"

#include <sqlite3.h>

namespace platform::backend {
namespace {

constexpr int kBusyTimeoutMs = 5000;

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw SqlError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

// The function-local static makes the call once, even with several threads arriving together.
// SQLite refuses this setting once it is initialized, and a refusal only leaves the counting on,
// so the result is dropped.
void ConfigureSqlite() {
    // SQLite counts every allocation under one process-wide lock unless told not to, and the
    // service's many connections would queue on it.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    static_cast<void>(configured);
}

SqlStatement::SqlStatement(SqlDatabase& db, std::string_view sql) : db_(db), sql_(sql) {
    statement_ = db_.Acquire(sql_);
}

SqlStatement::~SqlStatement() { db_.Release(sql_, statement_); }

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may die as soon as Bind
    // returns.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail(db_.handle(), "bind");
    }
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) Fail(db_.handle(), "bind");
    return *this;
}

SqlStatement& SqlStatement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail(db_.handle(), "bind");
    return *this;
}

bool SqlStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(db_.handle(), "step");
}

int SqlStatement::Run() {
    while (Step()) {
    }
    // SQLite's count covers the latest INSERT, UPDATE or DELETE; after another kind of statement
    // it still holds the earlier number.
    return sqlite3_changes(db_.handle());
}

std::string SqlStatement::Text(int column) const {
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. Using it
    // keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
}

std::int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

// Tells NULL from the empty text and the 0 that Text and Int return for it.
bool SqlStatement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

SqlDatabase::SqlDatabase(const std::filesystem::path& file, Access access, Sync sync) {
    const std::string name = file.empty() ? ":memory:" : file.string();
    const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(name.c_str(), &db_, mode | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle, which owns the message and must be closed,
        // so the message is copied first.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("cannot open " + name + ": " + why);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);
    // A commit is one append to the log, synced at checkpoints: a killed process loses nothing
    // acknowledged, and only a power cut can take the last commits back.
    if (access == Access::ReadWrite && sync == Sync::Off) Exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;");
    if (access == Access::ReadWrite && sync == Sync::Normal)
        Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    // SQLite keeps this setting per connection, so it has to be made on each one.
    Exec("PRAGMA foreign_keys=ON;");
}

SqlDatabase::~SqlDatabase() {
    for (const auto& [sql, statement] : idle_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Taking the entry out of the pool keeps two live statements with equal text from sharing one
// cursor and its bindings.
sqlite3_stmt* SqlDatabase::Acquire(const std::string& sql) {
    if (const auto found = idle_.find(sql); found != idle_.end()) {
        sqlite3_stmt* statement = found->second;
        idle_.erase(found);
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        Fail(db_, "prepare");
    }
    return statement;
}

void SqlDatabase::Release(const std::string& sql, sqlite3_stmt* statement) {
    // Without the reset, a query left before its last row would keep its read transaction open;
    // without clearing, the next user would inherit old values.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // One idle copy per text is enough; a second one in use at the same time is dropped.
    if (!idle_.emplace(sql, statement).second) sqlite3_finalize(statement);
}

void SqlDatabase::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw SqlError(why);
    }
}

int SqlDatabase::Changes() const { return sqlite3_changes(db_); }

// Autocommit is off exactly while a transaction is open. IMMEDIATE takes the write lock at the
// start, so waiting for another writer happens here and not halfway through the work.
SqlTransaction::SqlTransaction(SqlDatabase& db) : db_(db), nested_(sqlite3_get_autocommit(db.handle()) == 0) {
    db_.Exec(nested_ ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction() {
    if (!open_) return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint on the stack; RELEASE then removes
        // it.
        db_.Exec(nested_ ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
    } catch (const SqlError&) {
        // Nothing more can be done: the transaction ends with the connection.
    }
}

void SqlTransaction::Commit() {
    db_.Exec(nested_ ? "RELEASE nested" : "COMMIT");
    // Reached only if the commit succeeded; after a throw the destructor still rolls back.
    open_ = false;
}

}  // namespace platform::backend
