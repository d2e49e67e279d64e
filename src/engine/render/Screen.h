#pragma once

#include "engine/render/Rect.h"

namespace engine {

// The size of the game's screen in pixels and the part of it free of notches and bars.
// The window (or the headless run) sets it; tests set it to try other devices.
class Screen {
public:
    static int width();
    static int height();
    // In pixels with y from the bottom; the whole screen unless set.
    static Rect safeArea();

    // Also resets the safe area to the whole screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
};

}  // namespace engine
