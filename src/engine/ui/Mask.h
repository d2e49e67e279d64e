#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Clips what lies below it to its rect (the screen box around it), for drawing and touching.
class Mask : public Component {
public:
    bool showMaskGraphic = true;  // false hides the graphics on the mask's own object
};

}  // namespace engine::ui
