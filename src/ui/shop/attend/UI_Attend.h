#pragma once

#include <array>
#include <memory>

#include "core/Define.h"
#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The monthly attendance calendar: six weeks of seven days, Sunday first. Drawing it claims
// today; missed days of the month are claimed one by one for an advertisement. Closing pays the
// daily VIP reward once per day change and, when asked, starts the field's run.
class UI_Attend : public UIBases::UI_Popup {
public:
    static constexpr int kWeekDays = 7;
    static constexpr int kCellCount = 6 * kWeekDays;
    static constexpr const char* kCellParent = "IMG_Panel/G_Attend";
    static constexpr int kVipRewardText = 216025;
    static constexpr float kVipRewardDelay = 0.5f;

    IDLE_BIND_ENUM(Texts, T_AdTicket)
    IDLE_BIND_ENUM(Objects, T_Warning)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    // What one cell of the grid shows.
    struct Cell {
        int day = 0;
        bool isThisMonth = false;
        Define::AttendType type = Define::AttendType::Weekday;
        bool operator==(const Cell&) const = default;
    };

    static engine::ScreenDecl Declaration();
    // The reward kind of a grid position (week 0 to 5, Sunday 0 to Saturday 6), whatever the date.
    static Define::AttendType GetAttendType(int week, int dayOfWeek);
    // The month's grid: the tail of the month before, the month, then the start of the next.
    static std::array<Cell, kCellCount> Layout(int year, int month);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;
    void OnEnable() override;
    void OnDisable() override;

    // The run starts when the popup closes.
    void SetSpawnGameWhenClose() { spawnGameWhenClose_ = true; }
    void WhenMonthChanged();

private:
    std::unique_ptr<Utils::EventsManager> eventManager_;
    engine::Handle<engine::GameObject> itemParent_;
    bool spawnGameWhenClose_ = false;
};

}  // namespace UIs
