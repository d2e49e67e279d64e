#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets its canvas's scale factor from the screen size.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{1000, 2165};
    // 0 follows the width, 1 the height, in between blends them on a log scale.
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for constant pixel size

    float ComputeScaleFactor(Vector2 screen) const;
    // 2 ^ lerp(log2(w / rw), log2(h / rh), match).
    static float MatchWidthOrHeight(Vector2 screen, Vector2 reference, float match);
};

}  // namespace engine::ui
