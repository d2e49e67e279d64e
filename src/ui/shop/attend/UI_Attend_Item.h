#pragma once

#include "core/Define.h"
#include "core/UI_Base.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// One day of the attendance calendar: its number, its dia and its marks. Setting today's
// unclaimed cell claims it; a missed day of the month offers its claim for an advertisement.
class UI_Attend_Item : public UIBases::UI_Base {
public:
    static constexpr int kRewardToastText = 210283;
    static constexpr float kAdRewardDelay = 0.1f;
    static constexpr const char* kAttendState = "Attend";
    static constexpr const char* kAdImage = "IMG_Check";
    static constexpr const char* kAdSprite = "Icon_ad";
    static constexpr const char* kGiftSprite = "UI_gift";

    IDLE_BIND_ENUM(Texts, T_Day, T_Reward)
    IDLE_BIND_ENUM(Objects, IMG_Reward, IMG_Checked, IMG_CheckToday, B_PastReward, IMG_Dimmed)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(Define::AttendType attendType, int day, bool isThisMonth);
    // Today's cell of this month, not claimed yet.
    bool AttendCondition() const;
    // A missed day of this month, not claimed yet, with no claim on its way.
    bool PastRewardCondition() const;
    void Attend();
    void GetRewardByAd();

    Define::AttendType attendType() const { return attendType_; }
    int day() const { return day_; }
    bool isThisMonth() const { return isThisMonth_; }

private:
    void ShowRewardToast() const;
    engine::Routine ClaimAfterDelay();

    Define::AttendType attendType_ = Define::AttendType::Weekday;
    bool isThisMonth_ = false;
    int day_ = 0;
    // From the paid advertisement to the claim, so a second tap cannot pay the day twice.
    bool adClaimPending_ = false;
};

}  // namespace UIs
