#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The repeat, daily and weekly quests on three tabs, a row per quest in table order; a row claims
// its quest, and the claim-all button every claimable quest of the open tab.
class UI_Quest : public UIBases::UI_Popup {
public:
    static constexpr int kDailyResetText = 210146;
    static constexpr int kWeeklyResetText = 210328;

    // Children read by path.
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kResetTime = "Panel/T_ResetTime";
    static constexpr const char* kRepeatParent = "Panel/V_Repeat/Viewport/G_RepeatParent";
    static constexpr const char* kDailyParent = "Panel/V_Daily/Viewport/G_DailyParent";
    static constexpr const char* kWeeklyParent = "Panel/V_Weekly/Viewport/G_WeeklyParent";

    IDLE_BIND_ENUM(Objects, V_Repeat, V_Daily, V_Weekly, IMG_RepeatBadge, IMG_DailyBadge, IMG_WeeklyBadge)
    // The tabs first, by the index of their button's image.
    IDLE_BIND_ENUM(Images, B_RepeatTab, B_DailyTab, B_WeeklyTab, B_GetAll)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    void OnTabClicked(Images tab);
    // Some quest of the open tab can be claimed.
    bool RewardCondition() const;
    void UpdateBadge();
    void GetAllRewards();

    std::optional<Images> CurOpened() const { return curOpened_; }

private:
    void MakeRows();
    engine::ui::Text* ResetTimeText();

    std::unique_ptr<Utils::EventsManager> badgeEventManager_;
    std::optional<Images> curOpened_;
    std::string dailyReset_;
    std::string weeklyReset_;
};

}  // namespace UIs
