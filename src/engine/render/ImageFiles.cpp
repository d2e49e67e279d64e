#include "engine/render/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/LoadedLibrary.h"

namespace engine {
namespace {

struct ImageLibrary {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
};

// Null when the library or one of its functions is missing, with the reason in error.
const ImageLibrary* Library(std::string& error) {
    static ImageLibrary functions;
    static const std::string failure = [] {
        void* library = SDL_LoadObject("libSDL2_image-2.0.so.0");
        const bool bound = library && BindFunction(library, "IMG_Load", functions.Load) &&
                           BindFunction(library, "IMG_SavePNG", functions.SavePNG);
        return bound ? std::string() : "cannot load SDL_image: " + std::string(SDL_GetError());
    }();
    error = failure;
    return failure.empty() ? &functions : nullptr;
}

}  // namespace

SDL_Surface* ReadImageRgba(const std::filesystem::path& file, std::string& error) {
    const ImageLibrary* image = Library(error);
    if (!image) return nullptr;
    SDL_Surface* loaded = image->Load(file.string().c_str());
    // An atlas image can be tens of megabytes: one already in the format is kept, not copied.
    if (loaded && loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded)) return loaded;
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) error = SDL_GetError();
    SDL_FreeSurface(loaded);
    return rgba;
}

bool WritePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    const ImageLibrary* image = Library(error);
    if (!image) return false;
    if (image->SavePNG(surface, file.string().c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

}  // namespace engine
