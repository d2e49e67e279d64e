#pragma once

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// Calls its on-click list when clicked with the primary button while usable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::ui
