#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine::ui {

// What is given of a rect at once; the rest keeps its value. Offsets apply after the others.
struct RectPlacement {
    std::optional<Vector2> anchorMin{}, anchorMax{}, pivot{}, sizeDelta{}, anchoredPosition{}, offsetMin{}, offsetMax{};
};

}  // namespace engine::ui
