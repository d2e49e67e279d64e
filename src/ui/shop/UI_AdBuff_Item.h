#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbAdBuff;
class DbUserAdBuff;
}  // namespace Data
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One advertisement buff of the buff popup: its name, effect and duration, the uses left today
// and either the watch button or the time left of the running buff.
class UI_AdBuff_Item : public UIBases::UI_Base {
public:
    static constexpr int kUseCountText = 210132;
    static constexpr int kWatchText = 210130;
    static constexpr int kSpentText = 210131;
    static constexpr float kUseDelay = 0.1f;
    static constexpr const char* kAdSprite = "Icon_ad";
    static constexpr const char* kGiftSprite = "UI_gift";

    // Children read by name.
    static constexpr const char* kName = "T_Name";
    static constexpr const char* kBuff = "T_Buff";
    static constexpr const char* kTime = "T_Time";
    static constexpr const char* kBuffImage = "IMG_Buff";
    static constexpr const char* kRewardImage = "IMG_BuffReward";

    IDLE_BIND_ENUM(GameObjects, IMG_Ad, IMG_TimeLeft)
    IDLE_BIND_ENUM(Texts, T_UseCount, T_WatchAd)
    IDLE_BIND_ENUM(Images, B_WatchAd, IMG_Ad)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();
    // "T_Time": whole minutes followed by "m".
    static std::string DurationText(int seconds);
    // The countdown's "m:ss".
    static std::string TimeLeftText(int seconds);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged();

    void SetInfo(const Data::DbAdBuff& row);
    // The buff is not running, today's uses are not spent and no use is on its way.
    bool UseCondition() const;
    void WhenUsingChanged();
    void WatchAd();
    void BuffWithDelay();
    void UseBuff();

protected:
    // The made rows show the buff's second icon; the fixed hunter-speed row has none.
    virtual bool ShowsReward() const { return true; }

private:
    engine::ui::Text* TextAt(const char* name) const;
    engine::Routine CountDown();
    engine::Routine UseAfterDelay();

    const Data::DbAdBuff* buffMeta_ = nullptr;
    Data::DbUserAdBuff* buff_ = nullptr;
    std::unique_ptr<Utils::EventsManager> adBuffUsingHandler_;
    engine::RoutineHandle timeRoutine_;
    engine::Subscription languageWatch_;
    // Set from the paid advertisement until the buff starts, so a second tap cannot pay twice.
    bool usePending_ = false;
};

// The popup's fixed row of the hunter-speed buff.
class UI_AdBuff_Speed_Item final : public UI_AdBuff_Item {
public:
    static engine::ScreenDecl Declaration();

protected:
    bool ShowsReward() const override { return false; }
};

}  // namespace UIs
