#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/SdlInput.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
namespace ui {
class EventSystem;
}

// The game's desktop window: portrait, as large as fits the desktop, resizable.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window with the aspect of the given size and sets the screen size to it.
    bool Open(const std::string& title, Vector2 aspect);
    Painter& painter() { return *painter_; }
    // Hands every waiting SDL event to the engine and the event system, and to `also` when given
    // (the audio system listens for device changes).
    void PollEvents(Engine& engine, ui::EventSystem& events, const std::function<void(const SDL_Event&)>& also = {});
    void Present();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    SdlInput input_;
    bool videoStarted_ = false;
};

}  // namespace engine
