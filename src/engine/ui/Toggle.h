#pragma once

#include "engine/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;

// An on/off switch: a click flips it; its check graphic shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowGraphic() const;

    bool isOn_ = false;
};

}  // namespace engine::ui
