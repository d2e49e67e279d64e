#pragma once

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The choice of the profile picture shown on the player card and in the rankings: a cell per
// picture of the profile table, in table order. The own player card opens it.
class UI_ProfileSelect : public UIBases::UI_Popup {
public:
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kContent = "Content";

    // Children are read by name.
    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
};

}  // namespace UIs
