#pragma once

namespace engine::ui {

// Where content sits in a box: rows top to bottom, columns left to right.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0, 0.5 or 1 along the axis: across (0) from the left, or down (1) from the top.
inline float AnchorFraction(TextAnchor anchor, int axis) {
    const int i = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? i % 3 : i / 3) * 0.5f;
}

}  // namespace engine::ui
