#include "platform/backend/ServiceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FileIO.h"
#include "engine/Log.h"

namespace platform::backend {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// Opens an existing file only. Read-write, so that a write-ahead log left by a kill is taken in
// as SQLite always does; nothing else is written by looking.
Database OpenExisting(const std::filesystem::path& file) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code)) return nullptr;
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Database opened(db);
    return result == SQLITE_OK ? std::move(opened) : nullptr;
}

// The file holds accounts, so only its owner may read it; SQLite gives its journal the same mode.
bool MakeOwnerOnly(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

bool CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return false;
    const int step = sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup) == SQLITE_OK && step == SQLITE_DONE;
}

enum class FileState { Usable, Empty, Damaged };

// Empty: missing, or a sound SQLite file without tables (a first start killed before its
// tables were made). Usable: a sound file with the service's tables, of this schema or of the
// older single-player one.
FileState Inspect(const std::filesystem::path& file) {
    std::error_code code;
    if (std::filesystem::symlink_status(file, code).type() == std::filesystem::file_type::not_found) {
        return FileState::Empty;
    }
    const Database db = OpenExisting(file);
    if (!db) return FileState::Damaged;
    const auto single = [&db](const char* sql) -> std::optional<std::string> {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
        std::optional<std::string> value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            value = text ? text : "";
        }
        sqlite3_finalize(statement);
        return value;
    };
    if (single("PRAGMA quick_check") != "ok") return FileState::Damaged;
    // All tables; then the one of this schema, or both of the older one.
    const auto tables = single(
        "SELECT count(*) || ' ' || count(CASE WHEN name = 'accounts' THEN 1 END) || ' ' || "
        "count(CASE WHEN name IN ('account', 'rows') THEN 1 END) FROM sqlite_master WHERE type = 'table'");
    if (!tables) return FileState::Damaged;
    if (tables->rfind("0 ", 0) == 0) return FileState::Empty;
    const bool service = tables->ends_with(" 1 0") || tables->ends_with(" 0 2");
    return service ? FileState::Usable : FileState::Damaged;
}

// Moves the file and what SQLite keeps beside it out of the way; a log of another store must
// never be read into the one restored in its place.
bool MoveAside(const std::filesystem::path& file, bool keep) {
    for (const std::string_view suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = WithSuffix(file, suffix);
        std::error_code code;
        if (std::filesystem::symlink_status(from, code).type() == std::filesystem::file_type::not_found) continue;
        if (keep)
            std::filesystem::rename(from, WithSuffix(WithSuffix(file, ".damaged"), suffix), code);
        else
            std::filesystem::remove(from, code);
        if (code) {
            engine::Log::Error("ServiceStore: cannot move ", from.string(), " aside: ", code.message());
            return false;
        }
    }
    return true;
}

bool Restore(const std::filesystem::path& file) {
    const Database backup = OpenExisting(BackupPath(file));
    sqlite3* raw = nullptr;
    const bool opened =
        MakeOwnerOnly(file) && sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const Database restored(raw);
    if (!opened || !backup || !CopyDatabase(backup.get(), restored.get())) {
        engine::Log::Error("ServiceStore: cannot restore ", file.string(), " from its backup");
        return false;
    }
    return true;
}

std::filesystem::path NewStorePath(const std::filesystem::path& file) { return WithSuffix(file, ".new"); }

bool SyncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

std::filesystem::path BackupPath(const std::filesystem::path& file) { return WithSuffix(file, ".bak"); }

bool HasUsableBackup(const std::filesystem::path& file) { return Inspect(BackupPath(file)) == FileState::Usable; }

StoreOrigin PrepareStore(const std::filesystem::path& file) {
    const FileState state = Inspect(file);
    // A folder that cannot hold the file shows when the service opens it.
    if (state == FileState::Usable) {
        MakeOwnerOnly(file);
        return StoreOrigin::Opened;
    }
    if (HasUsableBackup(file)) {
        if (!MoveAside(file, state == FileState::Damaged)) return StoreOrigin::Unusable;
        engine::Log::Warning("ServiceStore: ", file.string(),
                             state == FileState::Damaged ? " is damaged" : " is missing", "; restoring it from ",
                             BackupPath(file).string());
        return Restore(file) ? StoreOrigin::Restored : StoreOrigin::Unusable;
    }
    if (state == FileState::Damaged) return StoreOrigin::Unusable;
    MakeOwnerOnly(file);
    return StoreOrigin::Created;
}

bool BackUpStore(sqlite3* db, const std::filesystem::path& file) {
    // Written beside it and renamed over it, so that the backup is always whole, whatever it held.
    const std::filesystem::path backup = BackupPath(file);
    const std::filesystem::path fresh = WithSuffix(backup, ".tmp");
    std::error_code code;
    std::filesystem::remove(fresh, code);
    bool copied = false;
    if (MakeOwnerOnly(fresh)) {
        sqlite3* raw = nullptr;
        const bool opened = sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        const Database copy(raw);
        // A copy cut short is never renamed in, so it needs no journal and no syncs of its own:
        // it is synced once, whole, before it replaces the backup.
        copied = opened &&
                 sqlite3_exec(copy.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
                              nullptr) == SQLITE_OK &&
                 CopyDatabase(db, copy.get());
    }
    copied = copied && SyncFile(fresh);
    if (copied) std::filesystem::rename(fresh, backup, code);
    if (!copied || code) {
        std::filesystem::remove(fresh, code);
        engine::Log::Error("ServiceStore: cannot back the store up to ", backup.string());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> StartNewStore(const std::filesystem::path& file) {
    DiscardNewStore(file);
    const std::filesystem::path fresh = NewStorePath(file);
    if (!MakeOwnerOnly(fresh)) return std::nullopt;
    return fresh;
}

bool InstallNewStore(const std::filesystem::path& file) {
    const std::filesystem::path fresh = NewStorePath(file);
    if (!SyncFile(fresh)) return false;
    std::error_code code;
    std::filesystem::rename(fresh, file, code);
    if (code) return false;
    std::string error;
    return engine::files::SyncDirectory(file.parent_path().empty() ? "." : file.parent_path(), error);
}

void DiscardNewStore(const std::filesystem::path& file) {
    for (const std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code code;
        std::filesystem::remove(WithSuffix(NewStorePath(file), suffix), code);
    }
}

}  // namespace platform::backend
