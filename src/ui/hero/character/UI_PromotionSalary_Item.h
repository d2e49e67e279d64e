#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The daily salary of one promotion held: its dia while it can be claimed (the whole row is the
// claim button), else the received mark and the time to the next day's salary.
class UI_PromotionSalary_Item : public UIBases::UI_Base {
public:
    static constexpr int kClaimTitle = 210214;

    IDLE_BIND_ENUM(Texts, T_SalaryTime, T_Dia)
    IDLE_BIND_ENUM(GameObjects, IMG_Received, T_SalaryTime, T_Dia)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();
    // The countdown's first value at a server time: the whole seconds to the next midnight UTC, plus one.
    static int SecondsShownAt(platform::DateTime now);
    // "h:m:s" without leading zeros.
    static std::string TimeText(int seconds);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Set(std::int32_t promotionId);
    bool SalaryCondition() const;
    void GetSalary();
    void WhenSalaryStatusChanged();

    std::int32_t Promotion() const { return promotion_; }

private:
    engine::Routine CountDown(int shown);

    std::unique_ptr<Utils::EventsManager> salaryEventsManager_;
    std::int32_t promotion_ = 0;
    engine::RoutineHandle countDown_;
};

}  // namespace UIs
