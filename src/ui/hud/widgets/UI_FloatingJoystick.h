#pragma once

#include "ui/hud/widgets/UI_Joystick.h"

namespace UIs {

// The stick the field uses: it covers the free area of the screen beneath the other HUD layers
// and shows its ring under the finger wherever the finger lands.
class UI_FloatingJoystick : public UI_Joystick {
public:
    // Beneath the HUD layers (order 0), so their controls take their own touches first.
    static constexpr int kSortingOrder = -1;

    bool Init() override;
    void StartUse(engine::ui::PointerEventData& eventData) override;
    void EndUse(engine::ui::PointerEventData& eventData) override;
};

}  // namespace UIs
