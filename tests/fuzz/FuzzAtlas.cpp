// Feeds the atlas reader arbitrary descriptions beside a small image: each is read or refused,
// and an atlas it reads has that image on each of its pages.
#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/render/Atlas.h"

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 8;

// Never destroyed, so that the removal at exit can still use it.
const std::filesystem::path* g_folder = nullptr;

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(*g_folder, ignored);
}

// An asset folder with the image "Sheet.png", made once a run and removed at its end.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "idle-hero-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        std::filesystem::create_directories(std::filesystem::path(pattern) / "Atlases");
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (!image || IMG_SavePNG(image, (std::filesystem::path(pattern) / "Atlases" / "Sheet.png").c_str()) != 0) __builtin_trap();
        SDL_FreeSurface(image);
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        g_folder = new std::filesystem::path(pattern);
        std::atexit(RemoveFolder);
        return *g_folder;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = Folder();
    std::ofstream(folder / "Atlases" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const engine::Assets assets(folder);
    const auto atlas = engine::Atlas::Load(assets, "Fuzz");
    if (!atlas) return 0;
    // Every page it names is the one image there is.
    for (int page = 0; page < atlas->pageCount(); ++page) {
        const SDL_Surface* image = atlas->image(page);
        if (!image || image->w != kWidth || image->h != kHeight) __builtin_trap();
    }
    return 0;
}
