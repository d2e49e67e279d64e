/*
 * Guards a data folder with an advisory file lock and tells the player about trouble found at
 * startup. Acquire yields an object that owns the locked descriptor, and its destructor closes it.
 * ReportLostProgress decides whether progress was lost and speaks through Notice.
 */
#include "DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/EnumNames.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/backend/ServiceStore.h"
#include "userdata/SettingType.h"

namespace Game {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& why) {
    const std::filesystem::path file = folder / "idle-hero.lock";
    // O_CLOEXEC keeps the descriptor, and the lock with it, out of programs this process executes.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = "Cannot create " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        why = error == EWOULDBLOCK ? "Another copy of Idle Hero is running on the data folder " + folder.string() +
                                         "; close it first, or start this one with another --data-dir"
                                   : "Cannot lock " + file.string() + ": " + std::strerror(error);
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

// Leaves -1 in the moved-from object, so one destructor closes the descriptor.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

void Notice(const std::string& text, bool headless) {
    engine::Log::Error(text);
    if (!headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Idle Hero", text.c_str(), nullptr);
}

void ReportLostProgress(platform::backend::StoreOrigin origin, bool headless) {
    const bool returning = engine::PlayerPrefs::GetInt(Utils::EnumToString(Data::SettingType::DoPrologue1)) == 1;
    // A newly created store is normal for a first-time player, so both conditions must hold before
    // anything is said.
    if (origin != platform::backend::StoreOrigin::Created || !returning) return;
    Notice("The saved game on this computer is missing and has no backup; Idle Hero starts over as a new player", headless);
}

}  // namespace Game
