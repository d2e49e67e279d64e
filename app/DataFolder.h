#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::backend {
enum class StoreOrigin;
}

namespace Game {

// One game a data folder: an exclusive lock on "idle-hero.lock" in it, held while the object
// lives. The system drops the lock when the process ends, however it ends.
class DataFolderLock {
public:
    // None, with why filled in, when another process holds the folder or the lock file cannot be made.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& why);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// Tells the player something that needs their attention before the game goes on: on standard
// error and in the log, and in a message box when a window may be shown.
void Notice(const std::string& text, bool headless);

// A returning player (by the preferences' prologue flag) whose backend store had to start
// empty has lost their progress: that is said before the game starts over.
void ReportLostProgress(platform::backend::StoreOrigin origin, bool headless);

}  // namespace Game
