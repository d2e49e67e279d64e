#pragma once

#include <cstdint>
#include <string>

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The chance of each of the seven grades a rerolled ability slot can come out with.
class UI_AbilityProbability : public UIBases::UI_Popup {
public:
    // Children read by path; a grade's text ends in the grade's value, 0 to 6.
    static constexpr const char* kProbability = "IMG_Panel/T_Probability";
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr int kGrades = 7;

    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();
    // A per-million chance as a percentage: 250000 reads "25%".
    static std::string PercentText(std::int32_t perMillion);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
};

}  // namespace UIs
