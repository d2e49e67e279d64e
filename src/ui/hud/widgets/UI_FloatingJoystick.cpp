/*
 * Brings the ring to each press and hides it between presses, leaving the steering to UI_Joystick.
 * The ring must move before the base handles the press, because the base measures the pointer from
 * the ring's centre.
 */
#include "ui/hud/widgets/UI_FloatingJoystick.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace UIs {

bool UI_FloatingJoystick::Init() {
    if (!UI_Joystick::Init()) return false;
    // Background() is resolved by the base Init, so this has to follow it.
    if (engine::ui::RectTransform* ring = Background()) ring->gameObject().SetActive(false);
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    return true;
}

// The press lands on the ring's centre, inside the dead zone: steering starts with the first drag.
void UI_FloatingJoystick::StartUse(engine::ui::PointerEventData& eventData) {
    if (engine::ui::RectTransform* ring = Background()) {
        ring->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        ring->gameObject().SetActive(true);
    }
    UI_Joystick::StartUse(eventData);
}

void UI_FloatingJoystick::EndUse(engine::ui::PointerEventData& eventData) {
    if (engine::ui::RectTransform* ring = Background()) ring->gameObject().SetActive(false);
    UI_Joystick::EndUse(eventData);
}

}  // namespace UIs
