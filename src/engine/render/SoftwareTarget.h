#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// An image in memory that frames are drawn into by SDL's software renderer; needs no display.
class SoftwareTarget {
public:
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // False when SDL could not make the surface or the renderer (the reason is logged).
    bool valid() const { return painter_ != nullptr; }
    int width() const;
    int height() const;
    Painter& painter() { return *painter_; }
    // The drawn pixels (ARGB8888, the software renderer's fastest format); drawing is flushed first.
    SDL_Surface* Pixels();

    bool SavePng(const std::filesystem::path& file, std::string& error);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
