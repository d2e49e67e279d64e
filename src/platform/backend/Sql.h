#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::backend {

// A failed statement of the service's store; the call that hit it answers with a server error.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqlDatabase;

// Settings of SQLite for the whole process, before its first connection; later calls do nothing.
void ConfigureSqlite();

// One prepared statement, kept by the database for the next use of the same text. Values go in
// only as bound parameters, numbered from 1.
class SqlStatement {
public:
    SqlStatement(SqlDatabase& db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& Bind(int index, std::string_view text);
    SqlStatement& Bind(int index, std::int64_t number);
    SqlStatement& BindNull(int index);
    template <class... Values>
    SqlStatement& BindAll(const Values&... values) {
        int index = 0;
        (BindOne(++index, values), ...);
        return *this;
    }

    // True while it yields a row; throws on an error.
    bool Step();
    // Runs to the end; the number of rows it changed.
    int Run();

    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    bool IsNull(int column) const;

private:
    void BindOne(int index, std::string_view text) { Bind(index, text); }
    void BindOne(int index, const std::string& text) { Bind(index, std::string_view(text)); }
    void BindOne(int index, const char* text) { Bind(index, std::string_view(text)); }
    void BindOne(int index, std::int64_t number) { Bind(index, number); }
    void BindOne(int index, int number) { Bind(index, static_cast<std::int64_t>(number)); }
    void BindOne(int index, std::nullopt_t) { BindNull(index); }
    void BindOne(int index, const std::optional<std::string>& text) {
        if (text) Bind(index, std::string_view(*text));
        else BindNull(index);
    }

    SqlDatabase& db_;
    std::string sql_;
    sqlite3_stmt* statement_ = nullptr;
};

// One connection to the service's SQLite file in WAL mode, with a busy timeout so that a second
// writer waits. A connection is used by one thread at a time.
class SqlDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };
    // Off: nothing is synced, for a file that is synced as a whole before anything relies on it.
    enum class Sync { Normal, Off };
    // An empty path keeps the store in memory (read-write only).
    explicit SqlDatabase(const std::filesystem::path& file, Access access = Access::ReadWrite,
                         Sync sync = Sync::Normal);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    sqlite3* handle() const { return db_; }
    void Exec(const char* sql);
    int Changes() const;

private:
    friend class SqlStatement;
    // A prepared statement of this text: an idle one kept from before, or a new one.
    sqlite3_stmt* Acquire(const std::string& sql);
    void Release(const std::string& sql, sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> idle_;
};

// BEGIN IMMEDIATE .. COMMIT, or a savepoint within a transaction already open; rolled back when
// left without Commit.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void Commit();

private:
    SqlDatabase& db_;
    bool nested_ = false;
    bool open_ = true;
};

}  // namespace platform::backend
