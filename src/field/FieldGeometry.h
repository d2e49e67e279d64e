#pragma once

#include "engine/Math.h"

namespace Managers::Game {

// The battle field's fixed size in world units; the origin is its top-left corner, y runs down.
struct FieldGeometry {
    static constexpr float kWidth = 24.32f;
    static constexpr float kHeight = 8.33f;
    // Monsters spawn and units are pushed within x 0..kBoundaryX, y kBoundaryY..0.
    static constexpr float kBoundaryX = 24.29f;
    static constexpr float kBoundaryY = -5.34f;
    static constexpr float kCenterX = kWidth * 0.5f;
    static constexpr float kCenterY = kHeight * -0.5f;
    // Where the hero and the book unit stand at a run's start.
    static constexpr engine::Vector3 kHome{kCenterX, 1.4f + kCenterY, 0};
    // Where the background sits.
    static constexpr engine::Vector3 kMapPosition{kCenterX, 3.44f + kCenterY, 0};

    // diff shortened so that position + diff stays inside the spawn area.
    static engine::Vector3 GetInnerDiff(engine::Vector3 diff, engine::Vector3 position);
};

}  // namespace Managers::Game
