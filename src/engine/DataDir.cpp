#include "engine/DataDir.h"

#include <SDL.h>

#include <optional>

#include "engine/Log.h"

namespace engine {
namespace {

struct DataDirState {
    std::filesystem::path requested;
    std::filesystem::path ready;
};

DataDirState& State() {
    static DataDirState state;
    return state;
}

// SDL's per-user folder (under $XDG_DATA_HOME or ~/.local/share), which SDL creates.
std::optional<std::filesystem::path> PlatformDataDir() {
    char* path = SDL_GetPrefPath("IdleHero", "idle-hero");
    if (!path) {
        Log::Error("No data folder for the game (", SDL_GetError(), "); pass --data-dir DIR");
        return std::nullopt;
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

bool EnsureFolder(const std::filesystem::path& dir) {
    std::error_code code;
    // A folder made here holds the player's account and saves: its owner's only.
    if (std::filesystem::create_directories(dir, code) && !code) {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, code);
    }
    if (!code && std::filesystem::is_directory(dir, code)) return true;
    Log::Error("Cannot create the data folder ", dir.string(), ": ",
               code ? code.message() : std::string("a file of that name is in the way"));
    return false;
}

}  // namespace

void SetDataDir(std::filesystem::path dir) {
    DataDirState& state = State();
    std::error_code code;
    // Absolute, so a later change of the working folder moves nothing.
    state.requested = dir.empty() ? dir : std::filesystem::absolute(dir, code);
    if (code) state.requested = std::move(dir);
    state.ready.clear();
}

std::filesystem::path DataDir() {
    DataDirState& state = State();
    if (!state.ready.empty()) return state.ready;
    std::filesystem::path dir = state.requested;
    if (dir.empty()) {
        auto platform = PlatformDataDir();
        if (!platform) return {};
        dir = std::move(*platform);
    }
    if (!EnsureFolder(dir)) return {};
    state.ready = dir;
    return dir;
}

}  // namespace engine
