#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "rules/LevelPointController.h"

namespace UIs {

// The confirmation that resets one level-point stat for dia: every point spent on it comes back.
class UI_ResetLevelPoint : public UIBases::UI_Popup {
public:
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kCost = "Panel/T_Cost";

    IDLE_BIND_ENUM(Images, B_Reset)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(Controller::LevelPointController::LevelPointLevel& levelPoint);
    // The stat has levels and the dia pay for the reset.
    bool ResetCondition() const;
    void WhenDiaChanged();
    void OnResetButtonClicked();

    static std::int32_t Cost();

private:
    std::unique_ptr<Utils::EventsManager> resetEventsManager_;
    Controller::LevelPointController::LevelPointLevel* levelPoint_ = nullptr;
};

}  // namespace UIs
