/*
 * Holds an on/off state, keeps the check graphic's enabled flag equal to it, and flips it on a
 * left click while usable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    // Setting the same state again stops here, so listeners hear only real changes.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine::ui
