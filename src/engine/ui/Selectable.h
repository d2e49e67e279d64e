#pragma once

#include "engine/Component.h"

namespace engine::ui {

// A control the player can use; it is off while itself or a canvas group above it says so.
class Selectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
};

}  // namespace engine::ui
