#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

// Image files: 8-bit RGBA PNGs, as the game's tools write, are read with libdeflate; any other
// image goes through SDL_image, which (with its codec libraries) is loaded on its first read
// only. PNG files are written with zlib.

// The image as RGBA32, owned by the caller; null with the reason in error.
SDL_Surface* ReadImageRgba(const std::filesystem::path& file, std::string& error);
// An 8-bit RGBA PNG; false with the reason in error.
bool WritePng(SDL_Surface* image, const std::filesystem::path& file, std::string& error);

}  // namespace engine
