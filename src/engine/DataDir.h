#pragma once

#include <filesystem>

namespace engine {

// The folder for preferences, saves, logs and the backend's database. Set from --data-dir; an
// empty path restores the default, the platform's per-user folder for the game.
void SetDataDir(std::filesystem::path dir);

// Created when missing. Empty, with an error logged, when there is no usable folder.
std::filesystem::path DataDir();

}  // namespace engine
