#pragma once

namespace engine {

// The easing curves of the common tween libraries (Penner's formulas).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InQuart, OutQuart, OutQuint, OutBounce };

// The eased fraction for t in [0, 1]; every curve maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
