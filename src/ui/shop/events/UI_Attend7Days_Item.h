#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// One day of the seven-day attendance event: its rewards, the costume of day 7 and the claimed
// mark, which stamps in when the day is claimed.
class UI_Attend7Days_Item : public UIBases::UI_Base {
public:
    static constexpr int kLastDay = 7;
    static constexpr int kDayText = 210342;
    static constexpr float kStampSeconds = 0.5f;
    static constexpr float kStampScale = 10;

    // Children read by path.
    static constexpr const char* kDays = "T_Days";
    static constexpr const char* kClear = "G_Clear";
    static constexpr const char* kCheck = "G_Clear/IMG_Check";
    static constexpr const char* kCostumeName = "T_CostumeName";
    static constexpr const char* kCostumeEx = "T_CostumeEx";
    static constexpr const char* kItemCell = "UI_PackageEquip_Item";
    static constexpr const char* kRewardGroup = "G_RewardGroup";
    // The reward images and counts by position, 1 and 2.
    static std::string RewardImage(int position);
    static std::string RewardCount(int position);

    using Bindings = UIBases::BindingList<>;
    static engine::ScreenDecl Declaration();

    void Set(int day, std::int32_t rewardId);
    // With useAnimation the check mark stamps in, then rewardPop runs.
    void SetStatus(bool isRewarded, bool useAnimation, std::function<void()> rewardPop);
    void SetDay7Reward();
    virtual void OnLanguageChanged() { SetDay7Reward(); }

    int day() const { return day_; }

private:
    engine::GameObject* Child(const std::string& path);

    int day_ = 0;
    std::int32_t rewardId_ = 0;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
