/*
 * Keeps a corner and a size and derives the far edges on demand, for clipping, culling and hit
 * tests.
 */
#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle; y grows upwards, as in screen and world space.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Does not sort its corners: swapped ones give a negative size.
    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // Strict, unlike Contains: rectangles that only share an edge do not overlap, though both
    // contain a point on it.
    bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }

    Rect Intersect(const Rect& o) const {
        const Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
        const Vector2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
        // Disjoint input collapses to zero size: spans 0 to 10 and 20 to 30 give x 20, width 0.
        return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
