/*
 * Stacks a painter on a software renderer on a surface, and each layer needs the one below it for
 * as long as it lives.
 */
#include "engine/render/SoftwareTarget.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/render/ImageFiles.h"

namespace engine {

SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Also reached when the surface failed; painter_ then stays null, which is what valid()
    // reports.
    if (!renderer_) {
        Log::Error("Cannot make a software renderer of ", width, "x", height, ": ", SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_);
}

SoftwareTarget::~SoftwareTarget() {
    // The painter destroys its textures while their renderer still exists; the renderer goes
    // before the surface it draws into.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int SoftwareTarget::width() const { return surface_ ? surface_->w : 0; }

int SoftwareTarget::height() const { return surface_ ? surface_->h : 0; }

SDL_Surface* SoftwareTarget::Pixels() {
    // SDL may queue draw commands, so unflushed pixels could lack the latest draws. The surface
    // stays owned by this object.
    if (renderer_) SDL_RenderFlush(renderer_);
    return surface_;
}

bool SoftwareTarget::SavePng(const std::filesystem::path& file, std::string& error) {
    if (!valid()) {
        error = "no image to save";
        return false;
    }
    return WritePng(Pixels(), file, error);
}

}  // namespace engine
