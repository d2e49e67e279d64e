#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

class Atlas;

// One page of an atlas.
struct AtlasPageRef {
    const Atlas* atlas = nullptr;
    int page = 0;
    bool operator==(const AtlasPageRef&) const = default;
};

// A named region of one page of an atlas. Pixel coordinates have their origin at the page's top
// left.
struct Sprite {
    const Atlas* atlas = nullptr;
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    // Nine-slice borders in pixels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

}  // namespace engine
