#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace UIs {

// The dark screen the hero fights on under: the field camera draws its power-saving layer
// alone, every sound is muted, and the screen shows the clock, the date, the stage and what the
// kills paid since it showed, saving locally every 30 s. Sliding the unlock slider to its end
// leaves it. The UI manager makes it off the popup stack (StartPowerSaving); each showing
// switches power saving on once.
class UI_PowerSaving : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Time, T_Date, T_StageNum, T_Gold, T_Exp, T_WeaponGrowth, T_AccessoryGrowth, T_Weapon,
                   T_Accessory)
    IDLE_BIND_ENUM(Sliders, IMG_UnlockSlider)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Slider, Sliders>>;

    static constexpr float kUnlockValue = 0.9f;
    static constexpr float kCounterSeconds = 3;
    static constexpr float kSaveSeconds = 30;

    static engine::ScreenDecl Declaration();

    // The device's local time; the system clock unless a test sets it.
    static inline std::function<std::tm()> localNow;

    // "HH:mm" and the short date of a locale ("M/d/yyyy" in English).
    static std::string TimeText(const std::tm& local);
    static std::string DateText(const std::tm& local, std::string_view locale);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // The finger left the slider: near its end power saving ends, else it snaps back.
    void CheckSlider();

private:
    void PowerSavingOn();
    void PowerSavingOff();
    void SetText(Texts text, std::string value);
    void ShowStage();
    void ShowTallies();
    static std::tm LocalNow();

    engine::Routine CountRoutine();
    engine::Routine SaveRoutine();
    engine::Routine ClockRoutine();

    std::unique_ptr<Utils::EventsManager> stageChangeManager_;
    std::vector<engine::RoutineHandle> routines_;
};

}  // namespace UIs
