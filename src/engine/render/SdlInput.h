#pragma once

#include <cstdint>
#include <map>

#include "engine/Math.h"

union SDL_Event;

namespace engine {

class Engine;
namespace ui {
class EventSystem;
}

// Turns SDL's events into the engine's: the left mouse button and touches into pointers, the
// back key (Escape, or a device's back button), editing keys and typed text into keys and text,
// minimising into a pause and restoring into a resume, closing into quit. Screen points are
// flipped to y from the bottom.
class SdlInput {
public:
    // windowSize: the window's size in the units of its mouse events.
    void Dispatch(const SDL_Event& event, Engine& engine, ui::EventSystem& events, Vector2 windowSize);

private:
    // SDL's finger ids are large; pointers get the smallest free id from 0.
    int PointerFor(std::int64_t finger, bool assign);

    std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
