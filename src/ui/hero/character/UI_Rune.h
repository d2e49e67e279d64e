#pragma once

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The five runes with the level the current preset gives each and its bonus.
class UI_Rune : public UIBases::UI_Popup {
public:
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kRows = "IMG_Panel/V_Rune";
    static constexpr int kRunes = 5;

    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
};

}  // namespace UIs
