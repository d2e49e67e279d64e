/*
 * Opens one SDL window with a renderer and passes its waiting events on to the game's input. Open
 * starts video, then makes the window, the renderer and the painter, each needing the one before.
 * PollEvents, painter and Present rely on an Open that returned true.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Leaves room for the desktop's bars and the window's frame.
constexpr float kDesktopShare = 0.9f;

}  // namespace

// Takes things down in the reverse order of Open. Each step tests what exists, so an Open that
// failed halfway is cleaned up as well.
Window::~Window() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string& title, Vector2 aspect) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Cannot start video: ", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    SDL_Rect desktop{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The smaller ratio makes both sides fit. With a 1280 by 800 desktop and an aspect of 9 by 16,
    // the ratios are 128 and 45, so the window becomes 405 by 720.
    const float scale = std::min(static_cast<float>(desktop.w) * kDesktopShare / aspect.x, static_cast<float>(desktop.h) * kDesktopShare / aspect.y);
    const int width = std::max(1, static_cast<int>(aspect.x * scale));
    const int height = std::max(1, static_cast<int>(aspect.y * scale));
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // A machine without a usable vsynced renderer still gets a picture from the software one.
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error("Cannot open a window: ", SDL_GetError());
        return false;
    }
    painter_ = std::make_unique<Painter>(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(w, h);
    return true;
}

void Window::PollEvents(Engine& engine, ui::EventSystem& events, const std::function<void(const SDL_Event&)>& also) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        input_.Dispatch(event, engine, events, {static_cast<float>(w), static_cast<float>(h)});
        if (also) also(event);
    }
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
