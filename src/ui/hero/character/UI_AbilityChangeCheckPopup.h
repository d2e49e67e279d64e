#pragma once

#include "engine/template/ScreenCatalog.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"

namespace UIs {

// The ability tab's reroll confirmation: the yes/no popup under its own name and template.
class UI_AbilityChangeCheckPopup : public UI_DefaultPopup {
public:
    static engine::ScreenDecl Declaration();
};

}  // namespace UIs
