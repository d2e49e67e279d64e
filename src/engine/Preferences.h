#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PreferenceFile.h"

namespace engine {

// Integer, float and text values by key. Each key holds one type; a get with another type, or
// of a missing key, gives the default.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { SetString(key, std::string(value)); }
    void SetString(std::string_view key, const char* value) { SetString(key, std::string_view(value)); }
    // Takes the text without copying it.
    void SetString(std::string_view key, std::string&& value) { Set(key, PreferenceText(std::move(value))); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Makes the values durable; false when they could not be (and they stay unsaved).
    virtual bool Save() = 0;
    // Starts making the values durable and returns at once where the store can write in the
    // background (else it is Save). Writes keep their order; a later Save waits for them.
    virtual bool SaveSoon() { return Save(); }
    // Waits for the writes SaveSoon started; whether the last one succeeded.
    virtual bool WaitSaved() { return true; }
    bool dirty() const { return dirty_; }

protected:
    const PreferenceMap& values() const { return values_; }
    // Takes the values as they were loaded, with nothing unsaved.
    void Reset(PreferenceMap values);
    void MarkSaved() { dirty_ = false; }
    void MarkUnsaved() { dirty_ = true; }

private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, PreferenceValue value);

    PreferenceMap values_;
    bool dirty_ = false;
};

// Keeps the values for the life of the object; for tests and as the fallback store.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool Save() override;
};

// Keeps the values in one file. A save writes a temporary file beside it, syncs it and renames it
// over the old one, which becomes "<file>.bak"; a load falls back to that backup when the file is
// torn or garbled. A backup is only ever replaced by a file that parsed. When either file exists
// but cannot be read, the store never saves, so that nothing good is written over.
// SaveSoon hands a copy of the values to a writer thread of the store's own, which writes them the
// same way; a copy handed over while another waits replaces it, as it holds everything the older
// one did. The destructor waits for the writer.
class FilePreferenceStore final : public PreferenceStore {
public:
    explicit FilePreferenceStore(std::filesystem::path path);
    ~FilePreferenceStore() override;
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    bool Save() override;
    bool SaveSoon() override;
    bool WaitSaved() override;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path BackupPath() const;

private:
    PreferenceMap Load();
    // Writes values over the file; only ever one at a time.
    bool Write(const PreferenceMap& values);
    void WriteInBackground();
    bool Fail(const std::string& error) const;
    // Removes the written temporary file, then fails.
    bool Discard(const std::filesystem::path& temporary, const std::string& error) const;

    std::filesystem::path path_;
    // Whether the file at path_ is good, so that a save may keep it as the backup.
    bool currentParses_ = false;
    bool held_ = false;
    bool heldReported_ = false;

    // The writer thread's hand-over, guarded by mutex_.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<PreferenceMap> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    bool lastWritten_ = true;
    std::thread writer_;
};

// Saves a store's changes as they come, at most once an interval and off the frame where the store
// can, so that a killed game loses no more than the last interval's changes.
class PreferenceSaver {
public:
    PreferenceSaver(PreferenceStore& store, std::chrono::steady_clock::duration interval);

    // Called once a frame with the real time.
    void Tick(std::chrono::steady_clock::time_point now);

private:
    PreferenceStore& store_;
    std::chrono::steady_clock::duration interval_;
    std::optional<std::chrono::steady_clock::time_point> lastTry_;
};

// The game's static access to the current store, set by the frame loop. With none set, an
// internal memory store serves.
class PlayerPrefs {
public:
    // Null restores the internal memory store. The store must outlive its use here.
    static void SetStore(PreferenceStore* store);
    static PreferenceStore& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
