#pragma once

#include <filesystem>
#include <optional>

struct sqlite3;

namespace platform::backend {

// How the service's file was found when it was opened.
enum class StoreOrigin {
    Opened,    // a good file, or the memory store
    Restored,  // the file was missing, empty or damaged; its backup was copied back
    Created,   // neither the file nor a backup was there; a new, empty store was made
    Unusable,  // the file is damaged and has no good backup; it is left as it was
};

// "<file>.bak", the copy of the store made after its writes.
std::filesystem::path BackupPath(const std::filesystem::path& file);

// Gets the file ready to be opened: a missing, empty or damaged file is replaced by a copy of
// its backup, a damaged one first moved aside to "<file>.damaged"; the file is made readable by
// its owner only. Unusable leaves both alone.
StoreOrigin PrepareStore(const std::filesystem::path& file);

// Whether the backup of the file can stand in for it.
bool HasUsableBackup(const std::filesystem::path& file);

// Copies the open store to the backup of file, whole or not at all; false (logged) when it cannot.
bool BackUpStore(sqlite3* db, const std::filesystem::path& file);

// A new store is built beside file with no syncs of its own and synced once as it moves in, so
// that a crash leaves either the file as it was or the whole new store.
// "<file>.new", made empty and readable by its owner only; false when it cannot be made.
std::optional<std::filesystem::path> StartNewStore(const std::filesystem::path& file);
// Syncs the new store, moves it over file and syncs the folder; false (and nothing moved) when
// one of them fails.
bool InstallNewStore(const std::filesystem::path& file);
// Removes the new store and what SQLite left beside it.
void DiscardNewStore(const std::filesystem::path& file);

}  // namespace platform::backend
