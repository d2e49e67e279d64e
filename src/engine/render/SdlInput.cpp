/*
 * Translates one SDL event per call into calls on the engine, the screen size or the UI event
 * system. Mouse and touch positions both become window points with y from the bottom, and the
 * mouse has its own pointer id. A finger gets an id when it goes down, keeps it while it moves and
 * gives it up when it lifts; that map is the only state kept between calls.
 */
#include "engine/render/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::optional<ui::KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return ui::KeyCode::Escape;
        case SDLK_BACKSPACE:
            return ui::KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ui::KeyCode::Return;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Without assign, an unknown finger gives -2, which callers drop by testing for 0 or more. With
// assign, the lowest id not in use is taken: if fingers hold 0 and 1 and the first lifts, the next
// finger down gets 0 again.
int SdlInput::PointerFor(std::int64_t finger, bool assign) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!assign) return -2;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

void SdlInput::Dispatch(const SDL_Event& event, Engine& engine, ui::EventSystem& events, Vector2 windowSize) {
    // In a window 800 high, a mouse y of 100 becomes 700.
    const auto mouseAt = [&](int x, int y) { return Vector2{static_cast<float>(x), windowSize.y - static_cast<float>(y)}; };
    // SDL gives touches as fractions of the window: (0.5, 0.25) in 400 by 800 becomes (200, 600).
    const auto fingerAt = [&](float x, float y) { return Vector2{x * windowSize.x, (1.f - y) * windowSize.y}; };
    switch (event.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.SetPaused(false);
            // SetSize also puts the safe area back to the whole screen, so a custom one has to be
            // set again after a resize.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(event.window.data1, event.window.data2);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as touches too; their mouse copies would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                events.PointerDown(ui::EventSystem::kMousePointer, mouseAt(event.button.x, event.button.y));
            } else {
                events.PointerUp(ui::EventSystem::kMousePointer, mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                events.PointerMove(ui::EventSystem::kMousePointer, mouseAt(event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
            events.PointerDown(PointerFor(event.tfinger.fingerId, true), fingerAt(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            // Motion of a finger that was never seen going down is ignored.
            if (const int id = PointerFor(event.tfinger.fingerId, false); id >= 0) {
                events.PointerMove(id, fingerAt(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (const int id = PointerFor(event.tfinger.fingerId, false); id >= 0) {
                events.PointerUp(id, fingerAt(event.tfinger.x, event.tfinger.y));
                // Erased after the up is delivered, so the id cannot pass to another finger before
                // its press has ended.
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are not filtered: a held Backspace can give several KeyDown calls before its
            // KeyUp.
            if (const auto key = KeyOf(event.key.keysym.sym)) {
                if (event.type == SDL_KEYDOWN) {
                    events.KeyDown(*key);
                } else {
                    events.KeyUp(*key);
                }
            }
            break;
        case SDL_TEXTINPUT:
            events.TextInput(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine
