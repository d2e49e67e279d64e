/*
 * Holds preferences in a map and saves them as one whole file, keeping the previous good file as a
 * backup. Changes mark the store dirty; Save writes on the calling thread, while SaveSoon hands a
 * copy of the map to a single writer thread. The mutex guards that copy, the writer's flags and
 * the last result, but not the map itself, so calls on one store must not overlap. PreferenceSaver
 * spaces out the saves, and PlayerPrefs picks the store in use.
 */
#include "engine/Preferences.h"

#include "engine/FileIO.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// Unreadable blocks saving, since the contents may be good; a Garbled file may be replaced.
enum class FileState { Missing, Unreadable, Garbled, Good };

struct StoreFile {
    FileState state = FileState::Missing;
    PreferenceMap values;
};

StoreFile ReadStoreFile(const std::filesystem::path& path) {
    std::error_code code;
    // Looks at the link itself, so a link to nowhere counts as unreadable, not missing. A failed
    // check is not not_found either and goes on to the read.
    if (std::filesystem::symlink_status(path, code).type() == std::filesystem::file_type::not_found) return {};
    const auto text = files::ReadText(path);
    if (!text) {
        Log::Error("Preferences ", path.string(), " exist but cannot be read; they are left as they are");
        return {FileState::Unreadable, {}};
    }
    auto values = preference_file::Read(*text);
    if (!values) return {FileState::Garbled, {}};
    return {FileState::Good, std::move(*values)};
}

PreferenceStore* g_store = nullptr;

}  // namespace

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

template <typename T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // No conversion between types: a key stored as int and asked for as float gives the default.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    const PreferenceText* text = found == values_.end() ? nullptr : std::get_if<PreferenceText>(&found->second);
    return text ? text->str() : std::string(defaultValue);
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (found->second == value) {
        // The same value again leaves nothing to save: a start-up that sets what it read writes no file.
        return;
    } else {
        found->second = std::move(value);
    }
    dirty_ = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// The new values count as saved, so a load does not cause a write.
void PreferenceStore::Reset(PreferenceMap values) {
    values_ = std::move(values);
    dirty_ = false;
}

bool MemoryPreferenceStore::Save() {
    MarkSaved();
    return true;
}

FilePreferenceStore::FilePreferenceStore(std::filesystem::path path) : path_(std::move(path)) {
    // Load also sets held_ and currentParses_, so it must come before the test below.
    Reset(Load());
    // Values taken from the backup are not in the file yet; the first save puts them there.
    if (!currentParses_ && !held_ && !values().empty()) MarkUnsaved();
}

std::filesystem::path FilePreferenceStore::BackupPath() const { return WithSuffix(path_, ".bak"); }

PreferenceMap FilePreferenceStore::Load() {
    StoreFile current = ReadStoreFile(path_);
    StoreFile backup = ReadStoreFile(BackupPath());
    // A save would replace one or the other, and what cannot be read may still be good.
    held_ = current.state == FileState::Unreadable || backup.state == FileState::Unreadable;
    // A good file is used even if the backup is unreadable, though held_ still blocks saving then.
    if (current.state == FileState::Good) {
        currentParses_ = true;
        return std::move(current.values);
    }
    if (backup.state == FileState::Good) {
        const char* why = current.state == FileState::Missing      ? " are missing"
                          : current.state == FileState::Unreadable ? " cannot be read"
                                                                   : " do not parse";
        Log::Warning("Preferences ", path_.string(), why, "; using the backup ", BackupPath().string());
        return std::move(backup.values);
    }
    if (current.state != FileState::Missing || backup.state != FileState::Missing) {
        Log::Error("Preferences ", path_.string(), held_ ? " cannot be read" : " and their backup do not parse",
                   "; starting with none");
    }
    return {};
}

FilePreferenceStore::~FilePreferenceStore() {
    if (!writer_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or the writer could test its condition, miss the notification and
        // sleep on, and the join would never end.
        stopping_ = true;
    }
    changed_.notify_all();
    // Waits for a copy already handed over to be written; dirty values that were not handed over
    // are not saved here.
    writer_.join();
}

bool FilePreferenceStore::Save() {
    // Whatever is still being written is older than the values here.
    const bool lastWritten = WaitSaved();
    // After a failed background write the values are not dirty, but they still need writing.
    if (!dirty() && lastWritten) return true;
    if (!Write(values())) return false;
    MarkSaved();
    {
        const std::lock_guard lock(mutex_);
        // Clears an earlier background failure, so the next unchanged Save returns at once.
        lastWritten_ = true;
    }
    return true;
}

bool FilePreferenceStore::SaveSoon() {
    // Save fails and reports it here, without starting a thread.
    if (held_) return Save();
    {
        const std::lock_guard lock(mutex_);
        // Values not changed since their last hand-over are on their way already.
        if (!dirty() && lastWritten_) return true;
        // Replaces a copy the writer has not taken yet, so just the newest values get written.
        pending_ = values();
    }
    // Marked before the outcome is known; if the write fails, lastWritten_ makes the next Save or
    // SaveSoon try again.
    MarkSaved();
    if (!writer_.joinable()) writer_ = std::thread([this] { WriteInBackground(); });
    changed_.notify_all();
    return true;
}

bool FilePreferenceStore::WaitSaved() {
    std::unique_lock lock(mutex_);
    // A copy is outstanding both while it waits in pending_ and while it is being written.
    changed_.wait(lock, [&] { return !pending_ && !writing_; });
    return lastWritten_;
}

void FilePreferenceStore::WriteInBackground() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return pending_ || stopping_; });
        // Tested before stopping_, so a copy handed over just before the end is still written.
        if (!pending_) return;
        PreferenceMap values = std::move(*pending_);
        pending_.reset();
        // Set under the same lock that empties pending_, so WaitSaved cannot see a gap between the
        // two.
        writing_ = true;
        // The disk work runs unlocked, so SaveSoon can hand over newer values meanwhile.
        lock.unlock();
        const bool written = Write(values);
        lock.lock();
        writing_ = false;
        lastWritten_ = written;
        changed_.notify_all();
    }
}

bool FilePreferenceStore::Write(const PreferenceMap& values) {
    if (held_) {
        if (!heldReported_) Fail("a preference file that cannot be read is never written over");
        heldReported_ = true;
        return false;
    }
    const std::filesystem::path temporary = WithSuffix(path_, ".tmp");
    std::string error;
    // The new contents are complete under a temporary name before the real names change.
    if (!files::WriteSynced(temporary, preference_file::Write(values), error)) return Fail(error);

    std::error_code code;
    // Only a file known to parse becomes the backup, so a garbled one cannot push out a good
    // backup.
    if (currentParses_) {
        // The backup is a second name of the current file, so that the file's own name always
        // holds a whole file, even if the process dies between the steps.
        const std::filesystem::path staged = WithSuffix(BackupPath(), ".tmp");
        // A hard link cannot be made over an existing name, and a run that broke off may have left
        // one.
        std::filesystem::remove(staged, code);
        std::filesystem::create_hard_link(path_, staged, code);
        if (!code) std::filesystem::rename(staged, BackupPath(), code);
        if (code) return Discard(temporary, "Cannot keep " + path_.string() + " as the backup: " + code.message());
        // The backup now holds this file, so a retry after a failed rename below need not link it
        // again.
        currentParses_ = false;
    }
    std::filesystem::rename(temporary, path_, code);
    if (code) return Discard(temporary, "Cannot replace " + path_.string() + ": " + code.message());
    currentParses_ = true;

    // A bare file name has an empty parent path, which means the current folder. The sync is for
    // the renames, which change the folder and not the file.
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
    if (!files::SyncDirectory(folder, error)) return Fail(error);
    return true;
}

bool FilePreferenceStore::Fail(const std::string& error) const {
    Log::Error("Cannot save the preferences: ", error);
    return false;
}

bool FilePreferenceStore::Discard(const std::filesystem::path& temporary, const std::string& error) const {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Fail(error);
}

PreferenceSaver::PreferenceSaver(PreferenceStore& store, std::chrono::steady_clock::duration interval)
    : store_(store), interval_(interval) {}

void PreferenceSaver::Tick(std::chrono::steady_clock::time_point now) {
    // The first dirty tick saves at once. With an interval of 5 s and a try at 10 s, the next
    // comes at 15 s or later.
    if (!store_.dirty() || (lastTry_ && now - *lastTry_ < interval_)) return;
    lastTry_ = now;
    store_.SaveSoon();
}

// The store is not owned and must outlive its use here; null goes back to the fallback in memory.
void PlayerPrefs::SetStore(PreferenceStore* store) { g_store = store; }

PreferenceStore& PlayerPrefs::Store() {
    static MemoryPreferenceStore fallback;
    return g_store ? *g_store : fallback;
}

}  // namespace engine
