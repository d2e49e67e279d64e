/*
 * Gives the screen pixels per canvas unit, either as a fixed number or as a blend of the width and
 * height ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::MatchWidthOrHeight(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float t = std::clamp(match, 0.f, 1.f);
    // A 2000 x 2000 screen against 1000 x 2000 has logs 1 and 0; match 0.5 gives 2 ^ 0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) return MatchWidthOrHeight(screen, referenceResolution, matchWidthOrHeight);
    return scaleFactor;
}

}  // namespace engine::ui
