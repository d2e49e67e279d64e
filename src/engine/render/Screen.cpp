#include "engine/render/Screen.h"

namespace engine {
namespace {

// The reference portrait screen until the window or the headless run says otherwise.
int g_width = 1000;
int g_height = 2165;
Rect g_safeArea{0, 0, 1000, 2165};

}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
Rect Screen::safeArea() { return g_safeArea; }

void Screen::SetSize(int width, int height) {
    g_width = width;
    g_height = height;
    g_safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(Rect area) { g_safeArea = area; }

}  // namespace engine
